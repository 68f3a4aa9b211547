#pragma once

#include <array>
#include <string>

#include "engine/host/controls.h"
#include "engine/input/button_state.h"
#include "engine/math.h"

namespace fizzwick {

/// A gamepad. It outlives its being unplugged, reading as untouched, and is the same object when it comes back; so a
/// pointer to one is good for as long as the App lives.
class InputDevice {
public:
    InputDevice(std::string name, std::string guid);
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& Name() const { return name_; }
    /// Differs from every other device's, also between two pads of one model.
    const std::string& Guid() const { return guid_; }

    bool IsHeld(PadControl control) const { return State(control).held; }
    bool WasPressed(PadControl control) const { return State(control).pressed; }
    bool WasReleased(PadControl control) const { return State(control).released; }
    const ButtonState& State(PadControl control) const { return states_[Index(control)]; }
    bool AnyHeld() const;
    bool AnyPressed() const;

    /// From 0 to 1, with the dead zone taken out.
    float Value(PadControl control) const;
    /// Up is positive y.
    Vec2 LeftStick() const { return Stick(PadControl::LeftStickUp); }
    Vec2 RightStick() const { return Stick(PadControl::RightStickUp); }

private:
    friend class InputDevices;

    static std::size_t Index(PadControl control) { return static_cast<std::size_t>(control); }
    void BeginFrame();
    void Set(PadControl control, float value);
    void ReleaseAll();
    void RefreshStates();
    Vec2 Stick(PadControl up) const;

    std::string name_;
    std::string guid_;
    std::array<float, kPadControlCount> raw_{};
    std::array<ButtonState, kPadControlCount> states_{};
};

}  // namespace fizzwick
