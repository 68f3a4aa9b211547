/*
 * Turns one finger's position into a tilt and paints the stick from it. The finger that lands
 * first is remembered, and others are ignored until Reset. Pressing sets the centre and then runs
 * the drag code, so a press alone can already tilt the stick. The stored tilt has up positive
 * while widget positions grow downwards, so y is negated on storing and again on painting.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphics/panels.h"

namespace fizzwick {

void Joystick::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("mode", mode);
    fields.Optional("radius", radius_);
    fields.Optional("deadZone", deadZone_);
    fields.Optional("handleRange", handleRange_);
    fields.Optional("axes", axes_);
}

void Joystick::Reset() {
    pointer_.reset();
    value_ = Vec2(0);
}

void Joystick::OnDisable() {
    Graphic::OnDisable();
    Reset();
}

void Joystick::OnPointerDown(PointerEvent& event) {
    if (pointer_) return;
    pointer_ = event.pointer;
    center_ = mode == JoystickMode::Fixed ? PaddedBounds().Center() : GetWidget().FromScreen(event.position);
    OnDrag(event);
}

void Joystick::OnDrag(PointerEvent& event) {
    if (pointer_ != event.pointer) return;
    const Vec2 free(axes_ != JoystickAxes::Vertical, axes_ != JoystickAxes::Horizontal);
    Vec2 tilt = (GetWidget().FromScreen(event.position) - center_) * free / radius_;
    const float length = glm::length(tilt);
    if (length > 1) {
        tilt /= length;
        // Moves the centre just far enough to bring the finger back to the rim: with a radius of
        // 88 and a finger 132 away, length is 1.5 and the centre moves by 44.
        if (mode == JoystickMode::Dynamic) center_ += tilt * (length - 1) * radius_;
    }
    // The dead zone cuts without rescaling: at 0.15, a tilt of 0.14 gives 0 and one of 0.16 gives
    // 0.16.
    value_ = length > deadZone_ ? Vec2(tilt.x, -tilt.y) : Vec2(0);
}

void Joystick::OnPointerUp(PointerEvent& event) {
    if (pointer_ == event.pointer) Reset();
}

void Joystick::Paint(Painter& painter) {
    const Theme& theme = Theme::Get();
    const auto disc = [](Vec2 center, float radius) { return Rect{center - radius, center + radius}; };
    const Vec2 center = pointer_ ? center_ : PaddedBounds().Center();
    painter.Box(disc(center, radius_), theme.night.WithAlpha(0.45f), Painter::kRound);
    painter.Outline(disc(center, radius_), theme.muted.WithAlpha(0.5f), Painter::kRound, 4);

    const Vec2 knob = center + Vec2(value_.x, -value_.y) * radius_ * handleRange_;
    const Color color = pointer_ ? theme.accent : theme.muted;
    painter.Box(disc(knob + Vec2(0, 4), radius_ * 0.42f), color * 0.62f, Painter::kRound);
    painter.GlossyBox(disc(knob, radius_ * 0.42f), Glossed(color), color, Painter::kRound);
}

}  // namespace fizzwick
