/*
 * Small components that move, turn, place or show things in a scene. The most involved keeps a
 * floating node inside the camera's picture: PlaceAll runs over the roster that OnEnable fills,
 * and Place works in screen pixels and converts back to the world only if the node has to move.
 */
#include "framework/widgets/small_components.h"

#include "engine/host.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/camera/view_point.h"

namespace fizzwick {

void ScriptedAnimation::Describe(Fields& fields) {
    fields.Optional("Position", Position);
    fields.Optional("Rotation", Rotation);
    fields.Optional("Scale", Scale);
}

// All three are rates per second, so a Scale of 0.5 takes a size of 1 to 2 in two seconds.
void ScriptedAnimation::Update() {
    Node& node = GetNode();
    node.SetPosition(node.Position() + Position * Time::Delta());
    node.SetRotation(FromEuler(ToEuler(node.Rotation()) + Rotation * Time::Delta()));
    node.SetLocalScale(node.LocalScale() + Scale * Time::Delta());
}

void KeepOnScreen::Describe(Fields& fields) {
    fields.Optional("radius", radius_);
    fields.Optional("margin", margin_);
}

void KeepOnScreen::OnEnable() {
    AppState<Roster<KeepOnScreen>>().Add(*this);
}

void KeepOnScreen::PlaceAll() {
    AppState<Roster<KeepOnScreen>>().ForEach([](KeepOnScreen& each) { each.Guarded([&] { each.Place(); }); });
}

void KeepOnScreen::Place() {
    Node& node = GetNode();
    if (!home_) home_ = node.LocalPosition();
    // Starts from the home place each time, or earlier pushes would add up.
    node.SetLocalPosition(*home_);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 center = node.Position();
    const Vec3 at = camera->WorldToScreen(center);
    if (at.z <= 0) return;

    // The length of the matrix's y column is the node's world scale along that axis, so the radius
    // grows with it.
    const float reach = radius_ * glm::length(Vec3(node.WorldMatrix()[1]));
    const Vec3 up = camera->GetNode().Rotation() * kUp;
    const float half = std::abs(camera->WorldToScreen(center + up * reach).y - at.y);
    const Rect screen = camera->PixelRect();
    // A margin of 10 is 20 pixels at a height of 1440.
    const float inset = half + margin_ * screen.Size().y / 720;
    const Vec2 low = screen.min + inset;
    // Keeps high from falling below low on a small picture, as clamp needs them in order.
    const Vec2 high = glm::max(screen.max - inset, low);
    Vec2 kept = glm::clamp(Vec2(at), low, high);
    // Pushed down or up, it also steps aside towards the middle, so as not to cover what it floats over.
    const float pushed = std::min(4 * std::abs(kept.y - at.y), 2 * half);
    // With half at 30, a push of 10 pixels moves it 40 sideways, one of 20 only 60.
    kept.x = std::clamp(kept.x + (at.x < screen.Center().x ? pushed : -pushed), low.x, high.x);
    if (kept != Vec2(at)) node.SetPosition(camera->ScreenToWorld(kept, at.z));
}

void TextAlignToCamera::LateUpdate() {
    GetNode().SetRotation(ViewPoint::ActiveCamera()->GetNode().Rotation());
}

void SetDragThreshold::OnCreate() {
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
    // The interactable flag stands for the whole state; alpha is not looked at.
    SetShown(group, !group.interactable);
}

void CanvasGroupExtension::SetShown(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1 : 0);
    group.interactable = shown;
    group.blocksPointer = shown;
}

}  // namespace fizzwick
