/*
 * Settles which camera is in use, in two separate ways. CameraManager answers when asked, from the
 * director's existence and the active environment. UICameraManager reacts to events: Want records
 * whether the menus' camera should show, and the AR glasses can hold it off without losing that
 * wish.
 */
#include "match/cameras/camera_manager.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/layers/ui_manager.h"
#include "match/cameras/camera_director_manager.h"

namespace fizzwick {

void CameraManager::Describe(Fields& fields) {
    fields.Required("uiCamera", uiCamera_);
}

Ref<Camera> CameraManager::GetActiveCamera() const {
    const Ref<CameraDirectorManager> director = CameraDirectorManager::Existing();
    const bool inMatch = director && UIManager::Instance()->ActiveEnvironment == GameEnvironment::Default;
    return inMatch ? director->MainCamera() : uiCamera_;
}

void UICameraManager::Describe(Fields& fields) {
    fields.Required("UICamera", uiCamera_);
}

void UICameraManager::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnMatchSceneLoadDone, [this] { Want(false); });
    Listen(events.OnMatchGameDestroyed, [this] { Want(true); });
    Listen(events.OnTiltFiveStateChanged, &UICameraManager::OnTiltFiveStateChanged);
}

void UICameraManager::Want(bool shown) {
    // Recorded even while the glasses hold the camera off: if the match ends meanwhile, true is
    // stored and the camera comes on once they are disabled.
    cachedUICameraState_ = shown;
    if (reactToGameEvents_) uiCamera_->SetActive(shown);
}

void UICameraManager::OnTiltFiveStateChanged(bool enabled) {
    reactToGameEvents_ = !enabled;
    uiCamera_->SetActive(!enabled && cachedUICameraState_);
}

}  // namespace fizzwick
