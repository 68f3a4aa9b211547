/*
 * Turns the events that the host reports into one frame's state of keys, mouse, fingers and pads.
 * `Update` first clears what belongs to the frame before, then applies the events in order, and
 * raises its signals only when all of them are in, so a listener sees the whole frame. Touches
 * also feed the mouse handlers, which is how one finger moves the pointer and holds the left
 * button. The queries further down only read this state and merge its sources.
 */
#include "engine/input/raw_input.h"

#include <algorithm>

namespace fizzwick {
namespace {

constexpr float kMouseAxisScale = 0.1f;
/// A bump of the table must not take the menus away from the gamepad.
constexpr float kMouseWakeDistance = 8;

}  // namespace

void RawInput::Update(std::vector<InputEvent> events) {
    const BindingSourceType typeBefore = lastInputType_;
    BeginFrame();
    // Events kept from the frame before are older, so they go ahead of the new ones.
    events.insert(events.begin(), waiting_.begin(), waiting_.end());
    waiting_.clear();
    for (InputEvent& event : events) {
        if (MustWait(event)) {
            waiting_.push_back(std::move(event));
            continue;
        }
        // Applied before it is moved into `events_`, as the move may empty its text.
        std::visit([this](const auto& happened) { Apply(happened); }, event);
        events_.push_back(std::move(event));
    }
    // While the mouse is in use the resting place follows it. Once a key or pad takes over it
    // stays put, and slow moves add up against it: from x = 100, a move to 105 changes nothing,
    // and a further one to 108 makes 8 pixels and wakes the mouse.
    if (lastInputType_ == BindingSourceType::MouseBindingSource) mouseRestedAt_ = mousePosition_;

    devices_.Announce();
    // Compared with the type at the start of the frame, so a switch there and back within one
    // frame raises nothing.
    if (lastInputType_ != typeBefore) OnLastInputTypeChanged.Raise(lastInputType_);
    OnUpdated.Raise();
}

void RawInput::BeginFrame() {
    events_.clear();
    typedText_.clear();
    mouseDelta_ = wheelNotches_ = Vec2(0);
    for (ButtonState& key : keys_) key.BeginFrame();
    for (ButtonState& button : mouseButtons_) button.BeginFrame();
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    // Fingers that do not move report no event, so each starts the frame as Stationary with a zero
    // delta. `MustWait` relies on this to tell this frame's phases from older ones.
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    devices_.BeginFrame();
}

// A finger has one phase a frame, so what follows its coming down or its lifting is kept for the next.
bool RawInput::MustWait(const InputEvent& event) const {
    const auto* change = std::get_if<TouchChanged>(&event);
    if (!change) return false;
    // Once one touch event waits, later ones of every finger wait too, which keeps their order. A
    // tap whose Began and Ended arrive together thus shows Began now and Ended in the next frame.
    if (!waiting_.empty()) return true;
    const auto touch = std::ranges::find(touches_, change->finger, &Touch::finger);
    return touch != touches_.end() && (touch->phase == TouchPhase::Began || touch->IsOver());
}

void RawInput::Apply(const KeyChanged& event) {
    if (event.key == Key::None || event.repeat) return;
    keys_[static_cast<std::size_t>(event.key)].Set(event.down);
    if (event.down) lastInputType_ = BindingSourceType::KeyBindingSource;
}

void RawInput::Apply(const TextTyped& event) {
    typedText_ += event.text;
}

void RawInput::Apply(const MouseMoved& event) {
    mouseDelta_ += event.position - mousePosition_;
    mousePosition_ = event.position;
    if (glm::distance(mousePosition_, mouseRestedAt_) >= kMouseWakeDistance) {
        lastInputType_ = BindingSourceType::MouseBindingSource;
        mouseRestedAt_ = mousePosition_;
    }
}

void RawInput::Apply(const MouseButtonChanged& event) {
    mouseButtons_[static_cast<std::size_t>(event.button)].Set(event.down);
    if (event.down) lastInputType_ = BindingSourceType::MouseBindingSource;
}

void RawInput::Apply(const WheelTurned& event) {
    wheelNotches_ += event.notches;
    lastInputType_ = BindingSourceType::MouseBindingSource;
}

void RawInput::Apply(const TouchChanged& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A move or an end of a finger that is not listed, such as one ignored while multi-touch
        // is off, has no effect.
        if (event.phase == TouchPhase::Began) BeginTouch(event);
        return;
    }
    *touch = {event.finger, event.phase, event.position, touch->delta + event.position - touch->position};
    if (event.finger != fingerAsMouse_) return;
    // The move comes before the release, so the button goes up where the finger was lifted.
    Apply(MouseMoved{event.position});
    if (touch->IsOver()) {
        Apply(MouseButtonChanged{MouseButton::Left, false});
        fingerAsMouse_.reset();
    }
}

void RawInput::BeginTouch(const TouchChanged& event) {
    // Fingers that ended in this frame are still listed but do not count, so a new one can take
    // over the mouse at once.
    const bool alone = std::ranges::all_of(touches_, &Touch::IsOver);
    if (!alone && !multiTouch_) return;
    touches_.push_back({event.finger, TouchPhase::Began, event.position});
    lastInputType_ = BindingSourceType::MouseBindingSource;
    if (!alone) return;
    fingerAsMouse_ = event.finger;
    mousePosition_ = event.position;  // A jump, not a movement.
    Apply(MouseButtonChanged{MouseButton::Left, true});
}

void RawInput::Apply(const PadChanged& event) {
    if (devices_.Apply(event)) lastInputType_ = BindingSourceType::DeviceBindingSource;
}

// A key let go while another window has the focus may never be reported, so everything held is
// released here. Canceled fingers stay listed until the next `BeginFrame`.
void RawInput::Apply(const FocusLost&) {
    for (ButtonState& key : keys_) key.Set(false);
    for (ButtonState& button : mouseButtons_) button.Set(false);
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    fingerAsMouse_.reset();
}

ButtonState RawInput::State(FireButton button) const {
    const bool first = button == FireButton::Fire1;
    ButtonState state = State(first ? Key::LeftControl : Key::LeftAlt);
    state.Merge(State(first ? MouseButton::Left : MouseButton::Right));
    for (const InputDevice* pad : devices_.Attached()) {
        state.Merge(pad->State(first ? PadControl::Action1 : PadControl::Action2));
    }
    return state;
}

bool RawInput::AnyHeld() const {
    return std::ranges::any_of(keys_, &ButtonState::held) || std::ranges::any_of(mouseButtons_, &ButtonState::held) ||
           std::ranges::any_of(devices_.Attached(), &InputDevice::AnyHeld);
}

bool RawInput::AnyPressed() const {
    return std::ranges::any_of(keys_, &ButtonState::pressed) ||
           std::ranges::any_of(mouseButtons_, &ButtonState::pressed) ||
           std::ranges::any_of(devices_.Attached(), &InputDevice::AnyPressed);
}

float RawInput::Axis(InputAxis axis) const {
    switch (axis) {
        case InputAxis::Horizontal: return Movement().x;
        case InputAxis::Vertical: return Movement().y;
        case InputAxis::MouseX: return mouseDelta_.x * kMouseAxisScale;
        // Screen y grows downwards, hence the sign: a move from y = 200 to 180 is a delta of -20
        // and reads as 2.
        case InputAxis::MouseY: return -mouseDelta_.y * kMouseAxisScale;
        case InputAxis::MouseScrollWheel: return wheelNotches_.y * kMouseAxisScale;
    }
    return 0;
}

Vec2 RawInput::Movement() const {
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    Vec2 movement(either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow),
                  either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow));
    for (const InputDevice* pad : devices_.Attached()) movement += pad->LeftStick();
    // Sources add up before the clamp: D with a stick at 0.5 makes 1.5 and reads as 1. Each axis
    // is clamped by itself, so W and D together give (1, 1), which is longer than 1.
    return glm::clamp(movement, -1.0f, 1.0f);
}

}  // namespace fizzwick
