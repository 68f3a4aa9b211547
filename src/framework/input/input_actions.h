/*
 * Declares a player's actions as members that register themselves: each initializer calls Add with
 * a name and keeps the reference it returns. Building the struct thus creates the actions, still
 * without controls, and the two binding methods attach those afterwards. Move and Rotate each join
 * four of the actions into a pair of axes.
 */
#pragma once

#include <array>

#include "engine/input.h"

namespace fizzwick {

/// Everything that one player can do with a keyboard or a gamepad.
struct InputActions : ActionSet {
    /// A set without a device is a keyboard's.
    bool IsKeyboard() const { return Device == nullptr; }

    // Neither method sets Device, which is what IsKeyboard goes by, so the caller has to choose
    // the defaults that suit the device.
    void BindKeyboardDefaults();
    void BindGamepadDefaults();

    // Members are initialized in the order of their declaration, so moving a line also changes the
    // order in which actions are added.
    PlayerAction& Submit = Add("Submit");
    PlayerAction& Cancel = Add("Cancel");
    PlayerAction& Left = Add("Move Left");
    PlayerAction& Right = Add("Move Right");
    PlayerAction& Up = Add("Move Up");
    PlayerAction& Down = Add("Move Down");
    // Has to stand below its four actions, whose references must be set before they are passed on.
    // The arguments run left, right, down, up, unlike the declarations above.
    TwoAxisAction Move{Left, Right, Down, Up};

    PlayerAction& Pause = Add("Pause");
    PlayerAction& PlaceBomb = Add("Place Bomb");
    PlayerAction& LeftAbility = Add("Left Ability");
    PlayerAction& RightAbility = Add("Right Ability");
    PlayerAction& LeftAbilitySwitch = Add("Left Ability Switch");
    PlayerAction& RightAbilitySwitch = Add("Right Ability Switch");

    PlayerAction& RotateLeft = Add("Rotate Left");
    PlayerAction& RotateRight = Add("Rotate Right");
    PlayerAction& RotateUp = Add("Rotate Up");
    PlayerAction& RotateDown = Add("Rotate Down");
    // Takes its directions in the same order as Move, and must likewise follow them.
    TwoAxisAction Rotate{RotateLeft, RotateRight, RotateDown, RotateUp};

    PlayerAction& HotkeyLB = Add("HotkeyLB");
    PlayerAction& HotkeyRB = Add("HotkeyRB");
    PlayerAction& HotkeyLT = Add("HotkeyLT");
    PlayerAction& HotkeyRT = Add("HotkeyRT");
    // This name and the next have a capital K, unlike the other hotkeys, which matters to anything
    // that compares names.
    PlayerAction& HotkeyAction3 = Add("HotKey Action3");
    PlayerAction& HotkeyAction4 = Add("HotKey Action4");
    PlayerAction& HotkeyDPadLeft = Add("HotkeyDPadLeft");
    PlayerAction& HotkeyDPadRight = Add("HotkeyDPadRight");
    PlayerAction& HotkeyDPadUp = Add("HotkeyDPadUp");
    PlayerAction& HotkeyDPadDown = Add("HotkeyDPadDown");
    PlayerAction& HotkeyCommandOne = Add("HotkeyCommandOne");
    PlayerAction& HotkeyCommandTwo = Add("HotkeyCommandTwo");
    PlayerAction& HotkeyRightStickButton = Add("HotkeyRightStickButton");
    PlayerAction& HotkeyLeftStickButton = Add("HotkeyLeftStickButton");
    PlayerAction& HotkeyPlus = Add("HotkeyPlus");
    PlayerAction& HotkeyMinus = Add("HotkeyMinus");

    // Has no key in the keyboard defaults.
    PlayerAction& EmojiTrigger = Add("Emoji Trigger");
    /// The first is "Emoji Shortcut 1".
    const std::array<PlayerAction*, 8> EmojiShortcuts = AddEmojiShortcuts();

private:
    // Runs while the struct is still being built, so it may use the base's Add but no member
    // declared after EmojiShortcuts.
    std::array<PlayerAction*, 8> AddEmojiShortcuts();
    void BindHotkeys();
};

}  // namespace fizzwick
