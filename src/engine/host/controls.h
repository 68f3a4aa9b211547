#pragma once

// Everything that a player can press, tilt or turn. Each enumerator's name is also its name in saved bindings, scene
// files and driver scripts (see base/enum_names.h).

namespace fizzwick {

// clang-format off
/// A key by its place on the keyboard, named as on a US layout: W A S D are a cross on every layout.
/// `Host::KeyLabel` tells what is printed on it.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape,
    Key0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Tab, Backspace, CapsLock,
    Backquote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    Insert, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
    Numlock, PadDivide, PadMultiply, PadMinus, PadPlus, PadEnter, PadPeriod,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
};

/// A gamepad's control. Each has a value from 0 to 1; a stick is four of them.
enum class PadControl {
    None,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight, LeftStickButton,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight, RightStickButton,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftTrigger, RightTrigger, LeftBumper, RightBumper,
    /// The face buttons by place: bottom, right, left, top.
    Action1, Action2, Action3, Action4,
    /// A pad has two small middle buttons, under the names that its family gives them.
    Back, Start, Select, View, Menu, Minus, Plus,
    /// Any of the middle buttons.
    Command,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A kind of input. Touches count as the mouse.
enum class BindingSourceType {
    None,
    DeviceBindingSource,
    KeyBindingSource,
    MouseBindingSource,
    UnknownDeviceBindingSource,
};

inline constexpr int kKeyCount = static_cast<int>(Key::RightCommand) + 1;
inline constexpr int kPadControlCount = static_cast<int>(PadControl::Command) + 1;
inline constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;

}  // namespace fizzwick
