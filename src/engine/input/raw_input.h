#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/host/input_event.h"
#include "engine/input/button_state.h"
#include "engine/input/input_devices.h"

namespace fizzwick {

class App;

/// One finger. It is listed for a last time in the frame in which it ends.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Since the frame before.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class InputAxis {
    /// From -1 to 1, right and up positive: W A S D, the arrows, and any pad's left stick.
    Horizontal,
    Vertical,
    /// A tenth of the pixels moved in this frame, right and up positive.
    MouseX,
    MouseY,
    /// A tenth of the notches turned in this frame.
    MouseScrollWheel,
};

/// Left Control, the left mouse button or a pad's Action1; left Alt, the right button or Action2.
enum class FireButton { Fire1, Fire2 };

/// The keyboard, the mouse, the fingers and the gamepads in this frame. Positions are in the screen's pixels, from its
/// top left corner. The first finger on the screen also acts as the mouse and its left button.
class RawInput {
public:
    static RawInput& Current();

    /// Begins a frame with what the host reports.
    void Update(std::vector<InputEvent> events);

    /// The frame's events in order, for whoever needs that: a text field, say.
    const std::vector<InputEvent>& Events() const { return events_; }

    const ButtonState& State(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    const ButtonState& State(MouseButton button) const { return mouseButtons_[static_cast<std::size_t>(button)]; }
    ButtonState State(FireButton button) const;

    /// Each takes a Key, a MouseButton or a FireButton.
    bool IsHeld(auto button) const { return State(button).held; }
    bool WasPressed(auto button) const { return State(button).pressed; }
    bool WasReleased(auto button) const { return State(button).released; }

    /// Any key, mouse button or pad control.
    bool AnyHeld() const;
    bool AnyPressed() const;
    bool IsShiftHeld() const { return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift); }
    bool IsControlHeld() const { return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl); }

    /// UTF-8, without control characters.
    const std::string& TypedText() const { return typedText_; }

    Vec2 MousePosition() const { return mousePosition_; }
    float Axis(InputAxis axis) const;

    /// Oldest first. Each shows `Began` for a frame, however short the tap.
    const std::vector<Touch>& Touches() const { return touches_; }
    /// While off, a finger that comes down beside another is ignored.
    void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }

    InputDevices& Devices() { return devices_; }
    const InputDevices& Devices() const { return devices_; }

    /// The kind of input that the player used last; None at the start. A nudge of the mouse does not count.
    BindingSourceType LastInputType() const { return lastInputType_; }
    Signal<BindingSourceType> OnLastInputTypeChanged;

    /// Raised last in `Update`.
    Signal<> OnUpdated;

private:
    void BeginFrame();
    void Apply(const KeyChanged& event);
    void Apply(const TextTyped& event);
    void Apply(const MouseMoved& event);
    void Apply(const MouseButtonChanged& event);
    void Apply(const WheelTurned& event);
    void Apply(const TouchChanged& event);
    void Apply(const PadAttached& event) { devices_.Apply(event); }
    void Apply(const PadDetached& event) { devices_.Apply(event); }
    void Apply(const PadChanged& event);
    void Apply(const FocusLost& event);
    void BeginTouch(const TouchChanged& event);
    bool MustWait(const InputEvent& event) const;
    Vec2 Movement() const;

    std::vector<InputEvent> events_;
    std::vector<InputEvent> waiting_;
    std::array<ButtonState, kKeyCount> keys_{};
    std::array<ButtonState, kMouseButtonCount> mouseButtons_{};
    std::string typedText_;
    Vec2 mousePosition_{};
    Vec2 mouseDelta_{};
    Vec2 wheelNotches_{};
    /// Where the mouse lay when something else was used last.
    Vec2 mouseRestedAt_{};
    std::vector<Touch> touches_;
    std::optional<int> fingerAsMouse_;
    bool multiTouch_ = true;
    InputDevices devices_;
    BindingSourceType lastInputType_ = BindingSourceType::None;
};

/// Feeds `RawInput` from the host in `Phase::Input`.
void InstallInput(App& app);

}  // namespace fizzwick
