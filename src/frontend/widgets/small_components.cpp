/*
 * Gathers small components that work independently: one changes its node at steady rates, one
 * copies the active camera's rotation, two derive a size from the screen when they are set up, and
 * a pair of helpers shows or hides a canvas group.
 */
#include "frontend/widgets/small_components.h"

#include "engine/host/host.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "match/cameras/camera_manager.h"

namespace fizzwick {

void ScriptedAnimation::Describe(Fields& fields) {
    fields.Optional("Position", Position);
    fields.Optional("Rotation", Rotation);
    fields.Optional("Scale", Scale);
}

void ScriptedAnimation::Update() {
    Node& node = GetNode();
    // The three vectors are rates per second: a Position with x = 2 moves the node by 1 in half a
    // second, at any frame rate. Scale is added too, not multiplied.
    node.SetPosition(node.Position() + Position * Time::Delta());
    node.SetRotation(FromEuler(ToEuler(node.Rotation()) + Rotation * Time::Delta()));
    node.SetLocalScale(node.LocalScale() + Scale * Time::Delta());
}

void TextAlignToCamera::LateUpdate() {
    GetNode().SetRotation(CameraManager::Instance()->GetActiveCamera()->GetNode().Rotation());
}

void SetDragThreshold::OnCreate() {
    // The threshold grows with the screen: a width of 1920 gives 64 pixels, and the division drops
    // any remainder.
    const int pixels = Host::Current().ScreenSize().width / 30;
    EventSystem::Current().dragThreshold = static_cast<float>(pixels);
}

void SetRenderTextureToScreenSize::Describe(Fields& fields) {
    fields.Required("Touchcamera", Touchcamera);
}

void SetRenderTextureToScreenSize::OnStart() {
    const Resolution screen = Host::Current().ScreenSize();
    Touchcamera->target = Texture::Target(screen.width, screen.height);
    Get<RawImage>()->SetTexture(Touchcamera->target);
}

void CanvasGroupExtension::Toggle(CanvasGroup& group) {
    // The state is read from `interactable` alone, not from the alpha.
    SetShown(group, !group.interactable);
}

void CanvasGroupExtension::SetShown(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1 : 0);
    group.interactable = shown;
    group.blocksPointer = shown;
}

}  // namespace fizzwick
