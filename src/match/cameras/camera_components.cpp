/*
 * Three independent camera helpers: one sets noise by the number of explosions, one moves its node
 * towards a target after the frame's updates, and one sets a priority when enabled.
 */
#include "match/cameras/camera_components.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "match/views/effects.h"

namespace fizzwick {

void CameraShake::Describe(Fields& fields) {
    fields.Needs<CameraNoise>();
    fields.Optional("shakeStrength", shakeStrength_);
}

void CameraShake::Update() {
    CameraNoise& noise = *Get<CameraNoise>();
    noise.amplitudeGain = shakeStrength_ * static_cast<float>(Explosion::Explosions());
    noise.frequencyGain = 0.1f;
}

void CameraSmoothFollow::Describe(Fields& fields) {
    fields.Optional("Target", Target);
    fields.Optional("Offset", Offset);
    fields.Optional("Factor", Factor);
}

void CameraSmoothFollow::LateUpdate() {
    // At Factor 1 a frame of 0.02 seconds covers 2 percent of the remaining way. The clamp keeps a
    // long frame from overshooting.
    if (Target)
        GetNode().SetPosition(Lerp(GetNode().Position(), Target->Position() + Offset, Clamp01(Time::Delta() * Factor)));
}

void ChangeVirtualCameraPriority::Describe(Fields& fields) {
    fields.Required("cam", cam_);
    fields.Required("newPriority", newPriority_);
}

void ChangeVirtualCameraPriority::OnEnable() {
    cam_->priority = newPriority_;
}

}  // namespace fizzwick
