#pragma once

#include <optional>

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphic.h"

namespace fizzwick {

/// A `Floating` stick comes to where the finger lands; a `Dynamic` one also trails a finger that passes its rim.
enum class JoystickMode { Fixed, Floating, Dynamic };

enum class JoystickAxes { Both, Horizontal, Vertical };

/// A stick for a thumb. Its widget is the area in which a finger takes hold of it, and it rests in the middle of that.
class Joystick : public Graphic, public PointerHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    JoystickMode mode = JoystickMode::Fixed;

    /// From -1 to 1, right and up positive, and never longer than 1 together.
    Vec2 Value() const { return value_; }
    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    /// Centres it, and lets go of the finger.
    void Reset();

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    void Paint(Painter& painter) override;
    float OwnWidth() override { return 2 * radius_; }
    float OwnHeight(float) override { return 2 * radius_; }

protected:
    void OnDisable() override;

private:
    float radius_ = 88;
    float deadZone_ = 0.15f;
    float handleRange_ = 0.7f;  ///< How far the knob travels, in radii.
    JoystickAxes axes_ = JoystickAxes::Both;

    std::optional<int> pointer_;
    Vec2 center_{0};
    Vec2 value_{0};
};

}  // namespace fizzwick
