/*
 * Adapts menus to the device in use: two components follow the manager's device event, and two
 * poll the gamepad or the axes each frame. They share no state with one another.
 */
#include "match/input/navigation/pointer_use.h"

#include "framework/framework.h"
#include "framework/input/player_action_manager.h"

namespace fizzwick {

void GraphicRaycasterController::OnEnable() {
    Listen(PlayerActionManager::Instance()->ActiveInputDeviceChangedEvent, &GraphicRaycasterController::Apply);
    // Typing and device changes arrive separately, so both end in Apply, which works out the
    // result from the two together.
    Listen(Events::Instance()->OnInputFieldSelectionChanged, [this](bool selected) {
        isTyping_ = selected;
        Apply();
    });
}

void GraphicRaycasterController::Apply() const {
    Get<Canvas>()->hitTest =
        isTyping_ || PlayerActionManager::Instance()->CurrentBindingSource == BindingSourceType::MouseBindingSource;
}

void MouseOnly::OnStart() {
    Listen(PlayerActionManager::Instance()->ActiveInputDeviceChangedEvent, [this](BindingSourceType source) {
        // Sources other than gamepad and keys, None included, leave the control usable.
        Get<Selectable>()->SetInteractable(source != BindingSourceType::DeviceBindingSource &&
                                           source != BindingSourceType::KeyBindingSource);
    });
}

void ToggleByKey::Update() {
    const InputDevice* pad = InputDevices::Current().Active();
    const Ref<Node> child = GetNode().Child(0);
    // Flips the child's own flag, whatever its parents' state.
    if (child && pad && pad->WasPressed(PadControl::Command)) child->SetActive(!child->ActiveSelf());
}

void ControllerCursor::Describe(Fields& fields) {
    fields.Required("parentRectTransform", parentRectTransform_);
    fields.Required("innerRectTransform", innerRectTransform_);
    fields.Optional("speed", speed_);
}

void ControllerCursor::Update() {
    constexpr float kDeadZone = 0.01f;
    constexpr float kClearance = 5;
    const RawInput& input = RawInput::Current();
    // The vertical axis is negated to match the direction of the widget's offset.
    const Vec2 movement{input.Axis(InputAxis::Horizontal), -input.Axis(InputAxis::Vertical)};
    Vec2& offset = innerRectTransform_->offset;
    if (std::abs(movement.x) > kDeadZone || std::abs(movement.y) > kDeadZone) offset += movement * speed_;

    // A parent 200 wide with a cursor 40 wide gives (200 - 40 - 5) / 2 = 77.5 either way. A cursor
    // too big for its parent gets a reach of 0 and stays in the middle.
    const Vec2 reach = glm::max(parentRectTransform_->Size() - innerRectTransform_->Size() - kClearance, 0.0f) / 2.0f;
    // Done even without movement, so a parent that shrinks pulls the cursor back in.
    offset = glm::clamp(offset, -reach, reach);
}

}  // namespace fizzwick
