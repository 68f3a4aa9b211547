#pragma once

// What a host reports of the player's doings. Positions are in the screen's pixels, from its top left corner.

#include <string>
#include <variant>

#include "engine/host/controls.h"
#include "engine/math.h"

namespace fizzwick {

struct KeyChanged {
    Key key = Key::None;
    bool down = false;
    /// The system's repeat of a held key: for editing text, not a new press.
    bool repeat = false;
};

struct TextTyped {
    std::string text;  ///< UTF-8.
};

struct MouseMoved {
    Vec2 position{};
};

struct MouseButtonChanged {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct WheelTurned {
    Vec2 notches{};  ///< Positive to the right and away from the player.
};

struct TouchChanged {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

struct PadAttached {
    int pad = 0;  ///< Names the pad in later events, until it is detached.
    std::string name;
    /// The same each time this pad is attached. Pads of one model may share it.
    std::string hardwareId;
};

struct PadDetached {
    int pad = 0;
};

struct PadChanged {
    int pad = 0;
    PadControl control = PadControl::None;
    float value = 0;  ///< From 0 to 1, before any dead zone.
};

/// Keys and buttons that are let go in another window are never reported, so all count as released.
struct FocusLost {};

using InputEvent = std::variant<KeyChanged, TextTyped, MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged,
                                PadAttached, PadDetached, PadChanged, FocusLost>;

}  // namespace fizzwick
