#pragma once

namespace fizzwick {

/// A key or button during one frame. A tap shorter than a frame is pressed and released without being held.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void BeginFrame() { pressed = released = false; }

    void Set(bool down) {
        if (down != held) (down ? pressed : released) = true;
        held = down;
    }

    /// Down at some moment of this frame.
    bool WasDown() const { return held || pressed; }

    /// Becomes the state of "this or the other", which goes down with the first of them and up with the last.
    void Merge(const ButtonState& other) {
        const bool keptDown = (held && !pressed) || (other.held && !other.pressed);
        held = held || other.held;
        pressed = (pressed || other.pressed) && !keptDown;
        released = (released || other.released) && !held;
    }
};

}  // namespace fizzwick
