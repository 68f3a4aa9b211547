#include "engine/input/input_device.h"

#include <algorithm>

namespace fizzwick {
namespace {

constexpr float kDeadZone = 0.2f;
/// Few sticks reach their nominal end in every direction.
constexpr float kFullTilt = 0.9f;
/// Two thresholds, so that a stick resting on one does not flutter.
constexpr float kPressAbove = 0.5f;
constexpr float kReleaseBelow = 0.4f;

float WithoutDeadZone(float value) {
    return std::clamp((value - kDeadZone) / (kFullTilt - kDeadZone), 0.0f, 1.0f);
}

/// How far a stick is tilted in each of its four directions, in the order of `PadControl`.
std::array<float, 4> Directions(Vec2 stick) {
    return {std::max(stick.y, 0.0f), std::max(-stick.y, 0.0f), std::max(-stick.x, 0.0f), std::max(stick.x, 0.0f)};
}

}  // namespace

InputDevice::InputDevice(std::string name, std::string guid) : name_(std::move(name)), guid_(std::move(guid)) {}

bool InputDevice::AnyHeld() const {
    return std::ranges::any_of(states_, &ButtonState::held);
}

bool InputDevice::AnyPressed() const {
    return std::ranges::any_of(states_, &ButtonState::pressed);
}

float InputDevice::Value(PadControl control) const {
    const std::size_t index = Index(control);
    for (const PadControl up : {PadControl::LeftStickUp, PadControl::RightStickUp}) {
        if (index >= Index(up) && index < Index(up) + 4) return Directions(Stick(up))[index - Index(up)];
    }
    if (control == PadControl::Command) {
        return *std::max_element(&raw_[Index(PadControl::Back)], &raw_[Index(PadControl::Command)]);
    }
    return WithoutDeadZone(raw_[index]);
}

// The dead zone is round: one per axis would pull slight diagonals onto the axes.
Vec2 InputDevice::Stick(PadControl up) const {
    const std::size_t first = Index(up);
    const Vec2 tilt(raw_[first + 3] - raw_[first + 2], raw_[first] - raw_[first + 1]);
    const float length = glm::length(tilt);
    return length > kDeadZone ? tilt * (WithoutDeadZone(length) / length) : Vec2(0);
}

void InputDevice::BeginFrame() {
    for (ButtonState& state : states_) state.BeginFrame();
}

void InputDevice::Set(PadControl control, float value) {
    if (control == PadControl::None) return;
    raw_[Index(control == PadControl::Command ? PadControl::Start : control)] = value;
    RefreshStates();
}

void InputDevice::ReleaseAll() {
    raw_.fill(0);
    RefreshStates();
}

void InputDevice::RefreshStates() {
    for (std::size_t index = 0; index < states_.size(); ++index) {
        ButtonState& state = states_[index];
        state.Set(Value(static_cast<PadControl>(index)) > (state.held ? kReleaseBelow : kPressAbove));
    }
}

}  // namespace fizzwick
