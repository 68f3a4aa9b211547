#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/host/controls.h"
#include "engine/input/button_state.h"

namespace fizzwick {

class InputDevice;
class RawInput;

/// One key, mouse button or gamepad control, as something that an action can be bound to.
class InputBinding {
public:
    InputBinding(Key key) : control_(key) {}
    InputBinding(MouseButton button) : control_(button) {}
    InputBinding(PadControl control) : control_(control) {}

    /// Reads what `ToText` writes: "Key.Space", "Mouse.Left", "Pad.Action1".
    static std::optional<InputBinding> FromText(std::string_view text);
    std::string ToText() const;

    BindingSourceType Type() const;
    /// None for a binding of another kind.
    Key GetKey() const;
    PadControl GetPadControl() const;

    /// For the player to read; a key goes by what is printed on it.
    std::string Name() const;

    /// A pad control reads as untouched without a `pad`.
    ButtonState State(const RawInput& input, const InputDevice* pad) const;
    /// From 0 to 1. A tap within the frame counts as held.
    float Value(const RawInput& input, const InputDevice* pad) const;

    bool operator==(const InputBinding&) const = default;

private:
    std::variant<Key, MouseButton, PadControl> control_;
};

}  // namespace fizzwick
