#pragma once

#include <vector>

#include "engine/host.h"
#include "engine/math.h"
#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Turns the raw keyboard, mouse and touch state into notifications, once a frame. A subscriber that needs a position
/// asks RawInput. A match's input does not come this way.
class Inputs : public Singleton<Inputs> {
public:
    using InputHandler = Signal<>;
    using KeyUpHandler = Signal<Key>;

    Inputs();

    /// In every frame in which anything is held, and in which anything went down.
    InputHandler OnKey;
    InputHandler OnKeyDown;

    /// For Escape, and for letters that were typed.
    KeyUpHandler OnKeyUp;

    InputHandler OnLeftMouseDown;
    InputHandler OnLeftMouseMove;

    /// Only for a move that OnLeftMouseMove has not reported to anybody.
    InputHandler OnLeftMouseMoveLate;
    InputHandler OnLeftMouseUp;
    InputHandler OnRightMouseDown;
    InputHandler OnRightMouseMove;
    InputHandler OnRightMouseUp;

    /// One of the first two fingers moved.
    InputHandler OnTouchMove;

private:
    void DoUpdate();
    void DoLateUpdate();
    void RecordTypedKeys();
    void ReportReleasedKeys();

    Vec2 leftMousePos_{0};
    Vec2 rightMousePos_{0};
    std::vector<Key> keyList_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
