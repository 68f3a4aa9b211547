/*
 * Repairs the menu focus and drives forms by hotkeys. ForceSelectObject watches the event system
 * each frame, remembers what was selected, and moves the focus when its holder is hidden or when
 * the player leaves the mouse. KeyboardSelectableGroup works from the focus as it was at the start
 * of the frame, because the event system may already have moved it in answer to the same press.
 */
#include "match/input/navigation/selection.h"

#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/input/player_action_manager.h"

namespace fizzwick {
namespace {

bool IsActive(const Ref<Node>& node) {
    return node && node->ActiveInHierarchy();
}

void Reselect(const Ref<Node>& node) {
    EventSystem::Current().ClearSelection();
    EventSystem::Current().Select(node);
}

}  // namespace

void ForceSelectObject::Describe(Fields& fields) {
    fields.Optional("playSelectionButton", playSelectionButton_);
}

void ForceSelectObject::OnEnable() {
    Listen(PlayerActionManager::Instance()->ActiveInputDeviceChangedEvent,
           &ForceSelectObject::OnActiveInputDeviceChanged);
}

void ForceSelectObject::Update() {
    const EventSystem& events = EventSystem::Current();
    // An empty focus is left alone here, so a click on nothing stands until the player leaves the
    // mouse; see OnActiveInputDeviceChanged.
    if (!events.Enabled() || !events.Selected()) return;
    lastSelectedObject_ = events.Selected();
    // Keeps the previous first selection as well, for Refocus to return to when the current one is
    // hidden.
    if (events.firstSelected != firstSelectedObject_) {
        lastFirstSelectedObject_ = std::exchange(firstSelectedObject_, events.firstSelected);
    }
    if (!IsActive(events.Selected())) Refocus();
}

// Tries the current first selection, then the one before it, then the play button.
void ForceSelectObject::Refocus() {
    EventSystem& events = EventSystem::Current();
    if (IsActive(events.firstSelected)) {
        LogInfo("selecting first selected {}", events.firstSelected->Name());
        Reselect(events.firstSelected);
    } else if (IsActive(lastFirstSelectedObject_)) {
        LogInfo("selecting {}", lastFirstSelectedObject_->Name());
        // This alone does not move the focus. If the focus is still on something hidden at the
        // next Update, the branch above selects this node.
        events.firstSelected = lastFirstSelectedObject_;
    }
    // Asks again, since the first branch may just have moved the focus to something visible.
    if (!IsActive(events.Selected()) && IsShown(Layer::Main) && IsActive(playSelectionButton_)) {
        LogInfo("Super Fallback Select");
        events.Select(playSelectionButton_);
    }
}

void ForceSelectObject::OnActiveInputDeviceChanged(BindingSourceType source) {
    // The exchange records the new source on every call, even when nothing is reselected. If the
    // remembered node has been hidden meanwhile, the next Update moves the focus on from it.
    const bool leftTheMouse = std::exchange(lastBindingSource_, source) == BindingSourceType::MouseBindingSource;
    // A click on nothing has cleared the focus.
    if (leftTheMouse && !EventSystem::Current().Selected()) Reselect(lastSelectedObject_);
}

void KeyboardSelectableGroup::Describe(Fields& fields) {
    fields.Required("selectables", selectables_);
    fields.Required("confirmButton", confirmButton_);
}

void KeyboardSelectableGroup::HandleHotkeySelect(bool isNavigateBackward, bool isWrapAround) {
    const Ref<Selectable> current = IsActive(selected_) ? selected_->Get<Selectable>() : nullptr;
    // No focus, a hidden one, or one without a Selectable starts at the first control, whichever
    // direction was asked for.
    if (!current) return SelectFirstSelectable();
    const auto found = std::ranges::find(selectables_, current);
    // A focus outside this group becomes -1: forwards leads to the first control, backwards to
    // none.
    const int index = found == selectables_.end() ? -1 : static_cast<int>(found - selectables_.begin());
    if (const Ref<Selectable> next = FindNextSelectable(index, isNavigateBackward, isWrapAround)) next->Select();
}

Ref<Selectable> KeyboardSelectableGroup::FindNextSelectable(int currentSelectableIndex, bool isNavigateBackward,
                                                            bool isWrapAround) const {
    const int count = static_cast<int>(selectables_.size());
    int next = currentSelectableIndex + (isNavigateBackward ? -1 : 1);
    // With three controls, forwards from 2 gives (3 + 3) % 3 = 0 and backwards from 0 gives (-1 +
    // 3) % 3 = 2. The -2 that comes from stepping back from -1 is not wrapped and fails the range
    // check below. The max avoids dividing by zero in an empty group.
    if (isWrapAround && next >= -1) next = (next + count) % std::max(count, 1);
    return count >= 2 && next >= 0 && next < count ? selectables_[next] : nullptr;
}

void KeyboardSelectableGroup::SelectFirstSelectable() {
    if (!selectables_.empty()) selectables_.front()->Select();
}

void KeyboardSelectableGroup::OnEnable() {
    // Drops the focus kept from an earlier opening. Until the next input update Confirm finds
    // nothing selected and does nothing.
    selected_ = nullptr;
    Listen(RawInput::Current().OnUpdated,
           [this] { selected_ = IsShown(Layer::InfoBox) ? nullptr : EventSystem::Current().Selected(); });
}

void KeyboardSelectableGroup::Update() {
    const RawInput& input = RawInput::Current();
    if (!input.AnyPressed() || !EventSystem::Current().Enabled() || IsCovered()) return;
    const InputDevice* pad = input.Devices().First();
    const auto padPressed = [pad](PadControl control) { return pad && pad->WasPressed(control); };

    // Each step starts from selected_, which does not change during Update, so Tab and the d-pad
    // pressed in the same frame do not add up to two steps.
    if (input.WasPressed(Key::Tab)) HandleHotkeySelect(input.IsShiftHeld(), true);
    if (padPressed(PadControl::DPadDown)) HandleHotkeySelect(false, true);
    if (padPressed(PadControl::DPadUp)) HandleHotkeySelect(true, true);
    // Escape keeps the focus: it leaves the form through the control that has it.
    if (input.WasPressed(Key::Return) || padPressed(PadControl::Action1)) Confirm();
}

// By the info box, or by another form.
bool KeyboardSelectableGroup::IsCovered() const {
    const FocusSearch search;
    // One control in reach is enough to keep the hotkeys working. A group without controls counts
    // as covered.
    return std::ranges::none_of(selectables_, [&](const auto& control) { return search.IsInReach(*control); });
}

void KeyboardSelectableGroup::Confirm() {
    // A focused button has had this press already, perhaps the very one that opened the form or closed a box.
    if (!selected_ || selected_->Get<Pressable>()) return;
    // The focus is given up even when the confirm button turns out to be unusable.
    EventSystem::Current().ClearSelection();
    if (confirmButton_->IsActiveAndEnabled() && confirmButton_->IsInteractable()) confirmButton_->Click();
}

}  // namespace fizzwick
