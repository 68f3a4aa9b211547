/*
 * Polls RawInput in two passes a frame, driven by the Updater's signals, and raises the matching
 * notifications. The main pass handles keys, then the left and right buttons, then touches; the
 * late pass repeats only the left button's move check. Both passes share leftMousePos_, so a move
 * reported in the first is not reported again in the second unless the pointer has travelled on.
 */
#include "framework/core/inputs.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/input.h"
#include "framework/core/updater.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// The position moves on only when somebody was told, which is what leaves a move for the late notification.
void PollMove(MouseButton button, Vec2& reported, const Signal<>& move) {
    const RawInput& input = RawInput::Current();
    if (move.SubscriberCount() == 0 || !input.IsHeld(button)) return;
    // Travel is measured from the last reported position, not from the last frame, so slow
    // movement adds up: steps of 0.4 in one direction are reported at the third, at 1.2.
    if (glm::distance(input.MousePosition(), reported) < 1) return;
    reported = input.MousePosition();
    move.Raise();
}

void PollButton(MouseButton button, Vec2& reported, const Signal<>& down, const Signal<>& move, const Signal<>& up) {
    const RawInput& input = RawInput::Current();
    if (input.WasPressed(button) && down.SubscriberCount() > 0) {
        down.Raise();
        // The place of the press becomes the reference, so PollMove below does not report the
        // press itself as a move.
        reported = input.MousePosition();
    }
    PollMove(button, reported, move);
    if (input.WasReleased(button)) up.Raise();
}

bool HasMoved(const std::vector<Touch>& touches, size_t index) {
    return index < touches.size() && touches[index].phase == TouchPhase::Moved;
}

}  // namespace

Inputs::Inputs() {
    // There is no Updater once the game quits; nothing is subscribed then.
    if (const Ref<Updater> updater = Updater::Instance()) {
        updater->OnUpdate.Subscribe(this, &Inputs::DoUpdate);
        updater->OnLateUpdate.Subscribe(this, &Inputs::DoLateUpdate);
    }
}

void Inputs::DoUpdate() {
    const RawInput& input = RawInput::Current();
    RecordTypedKeys();
    if (input.AnyHeld()) OnKey.Raise();
    if (input.AnyPressed()) OnKeyDown.Raise();
    ReportReleasedKeys();
    PollButton(MouseButton::Left, leftMousePos_, OnLeftMouseDown, OnLeftMouseMove, OnLeftMouseUp);
    PollButton(MouseButton::Right, rightMousePos_, OnRightMouseDown, OnRightMouseMove, OnRightMouseUp);
    if (HasMoved(input.Touches(), 0) || HasMoved(input.Touches(), 1)) OnTouchMove.Raise();
}

void Inputs::DoLateUpdate() {
    PollMove(MouseButton::Left, leftMousePos_, OnLeftMouseMoveLate);
}

void Inputs::RecordTypedKeys() {
    // Upper case lets a typed "a" match the key named A. A key already in the list is not added
    // twice, so a repeated letter gives one OnKeyUp.
    for (const char character : ToUpper(RawInput::Current().TypedText())) {
        const std::optional<Key> key = ParseEnum<Key>({&character, 1});
        if (key && std::ranges::find(keyList_, *key) == keyList_.end()) keyList_.push_back(*key);
    }
}

void Inputs::ReportReleasedKeys() {
    const RawInput& input = RawInput::Current();
    // Goes backwards, so that an erase does not shift the entries still to be visited.
    for (auto i = std::ssize(keyList_); i-- > 0;) {
        const Key key = keyList_[i];
        if (input.IsHeld(key)) continue;
        keyList_.erase(keyList_.begin() + i);
        OnKeyUp.Raise(key);
    }
    // Escape is reported straight from its release, as it does not come in as a typed letter.
    if (input.WasReleased(Key::Escape)) OnKeyUp.Raise(Key::Escape);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
