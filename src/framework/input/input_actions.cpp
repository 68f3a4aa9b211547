/*
 * Holds the default bindings of a player's actions, one method for the keyboard and one for a
 * gamepad. Both finish with BindHotkeys, which binds pad controls only. One control may drive
 * several actions: Space is both Submit and PlaceBomb, and Escape both Cancel and Pause.
 */
#include "framework/input/input_actions.h"

#include <fmt/format.h>

namespace fizzwick {

// Names count from 1 and the array from 0, so index 0 holds "Emoji Shortcut 1". The array keeps
// addresses, so what Add returns must stay where it is.
std::array<PlayerAction*, 8> InputActions::AddEmojiShortcuts() {
    std::array<PlayerAction*, 8> shortcuts{};
    for (size_t i = 0; i < shortcuts.size(); ++i) shortcuts[i] = &Add(fmt::format("Emoji Shortcut {}", i + 1));
    return shortcuts;
}

void InputActions::BindKeyboardDefaults() {
    Submit.Bind(Key::Space);
    Cancel.Bind(Key::Escape);
    Up.Bind(Key::W);
    Down.Bind(Key::S);
    Left.Bind(Key::A);
    Right.Bind(Key::D);
    Pause.Bind(Key::Escape);
    PlaceBomb.Bind(Key::Space);
    LeftAbility.Bind(Key::U);
    RightAbility.Bind(Key::I);
    LeftAbilitySwitch.Bind(Key::J);
    RightAbilitySwitch.Bind(Key::K);
    RotateUp.Bind(Key::UpArrow);
    RotateDown.Bind(Key::DownArrow);
    RotateLeft.Bind(Key::LeftArrow);
    RotateRight.Bind(Key::RightArrow);
    // Relies on Key1 and the seven digit keys after it having consecutive values in Key. The first
    // shortcut gets Key1, the third the value two above it.
    int digit = static_cast<int>(Key::Key1);
    for (PlayerAction* shortcut : EmojiShortcuts) shortcut->Bind(static_cast<Key>(digit++));
    BindHotkeys();
}

void InputActions::BindGamepadDefaults() {
    using enum PadControl;
    Submit.Bind(Action1);
    Cancel.Bind(Action2);
    // The D-pad steers as well as the left stick, and its directions also drive the hotkeys bound
    // below.
    Up.Bind({LeftStickUp, DPadUp});
    Down.Bind({LeftStickDown, DPadDown});
    Left.Bind({LeftStickLeft, DPadLeft});
    Right.Bind({LeftStickRight, DPadRight});
    Pause.Bind(Command);
    PlaceBomb.Bind(Action1);
    // Either control on that side works. Each also has a hotkey of its own, so one press drives
    // both actions.
    LeftAbility.Bind({LeftBumper, LeftTrigger});
    RightAbility.Bind({RightBumper, RightTrigger});
    LeftAbilitySwitch.Bind(Action3);
    RightAbilitySwitch.Bind(Action4);
    RotateUp.Bind(RightStickUp);
    RotateDown.Bind(RightStickDown);
    RotateLeft.Bind(RightStickLeft);
    RotateRight.Bind(RightStickRight);
    // Only these defaults bind EmojiTrigger; the numbered shortcuts are bound only by the
    // keyboard's.
    EmojiTrigger.Bind(RightStickButton);
    BindHotkeys();
}

void InputActions::BindHotkeys() {
    using enum PadControl;
    HotkeyLT.Bind(LeftTrigger);
    HotkeyRT.Bind(RightTrigger);
    HotkeyLB.Bind(LeftBumper);
    HotkeyRB.Bind(RightBumper);
    HotkeyAction3.Bind(Action3);
    HotkeyAction4.Bind(Action4);
    HotkeyDPadLeft.Bind(DPadLeft);
    HotkeyDPadRight.Bind(DPadRight);
    HotkeyDPadUp.Bind(DPadUp);
    HotkeyDPadDown.Bind(DPadDown);
    // Any one of the three raises the same action, as pads differ in which of them they have.
    HotkeyCommandOne.Bind({Back, Select, View});
    HotkeyCommandTwo.Bind({Start, Menu});
    HotkeyLeftStickButton.Bind(LeftStickButton);
    HotkeyRightStickButton.Bind(RightStickButton);
    HotkeyPlus.Bind(Plus);
    HotkeyMinus.Bind(Minus);
}

}  // namespace fizzwick
