/*
 * Turns presses, drags and directional moves into a value within a range, and draws a handle where
 * that value lies. Player input runs through SetByPlayer, SetValue and SetValueSilently in turn,
 * which add the sound, the event and the limits. OnDrag and HandleRect convert between place and
 * value along Rising() and must stay inverse to one another; ScrollBar reuses both with its own
 * direction and handle size.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphics/panels.h"

namespace fizzwick {
namespace {

constexpr float kKnob = 32;
constexpr float kTrack = 12;

}  // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("value", value_);
    fields.Optional("min", min_);
    fields.Optional("max", max_);
    fields.Optional("step", step_);
    fields.Optional("wholeNumbers", wholeNumbers_);
    fields.Optional("color", color);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Action("SetValue", &Slider::SetValue);
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // The fields may hold a value outside the range. It is brought inside without raising the
    // event.
    SetValueSilently(value_);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    // A max below min leaves min as the sole value, which also keeps the bounds in the order
    // std::clamp demands.
    value_ = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, std::max(min_, max_));
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetByPlayer(float value) {
    // A drag is heard in ticks, not as a buzz.
    constexpr float kTicks = 20;
    const auto tick = [this] { return std::lround(Fraction() * kTicks); };
    // With a range of 0 to 100, going from 12 to 13 moves from tick 2 to tick 3 and is heard,
    // while 13 to 14 stays on tick 3.
    const long before = tick();
    SetValue(value);
    if (tick() != before) Report(UiFeedback::Change);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const Vec2 at = GetWidget().FromScreen(event.position);
    // Gripped off its centre, the handle keeps that offset and does not jump. A press elsewhere
    // brings its centre to the pointer.
    grip_ = HandleRect().Contains(at) ? at - HandleRect().Center() : Vec2(0);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const Rect room = PaddedBounds();
    const float travel = glm::dot(room.Size() - HandleSize(), glm::abs(Rising()));
    if (!IsInteractable() || travel <= 0) return;
    // With 200 of room and a knob of 32 the travel is 168, so a pointer 42 past the middle gives
    // 0.5 + 0.25 = 0.75 of the range.
    const float fromMiddle = glm::dot(GetWidget().FromScreen(event.position) - grip_ - room.Center(), Rising());
    SetByPlayer(Lerp(min_, max_, 0.5f + fromMiddle / travel));
}

void Slider::OnMove(MoveEvent& event) {
    const float sign = glm::dot(event.Vector(), Rising());
    // A move across the slider is passed on. One along it is used up even at the end of the range.
    if (sign == 0 || !IsInteractable()) return event.PassOn();
    event.Use();
    const float step = step_ > 0 ? step_ : wholeNumbers_ ? 1 : (max_ - min_) / 10;
    SetByPlayer(value_ + sign * step);
}

Vec2 Slider::HandleSize() const {
    return Vec2(kKnob);
}

Rect Slider::HandleRect() const {
    const Rect room = PaddedBounds();
    const Vec2 center = room.Center() + Rising() * (room.Size() - HandleSize()) * (Fraction() - 0.5f);
    return {center - HandleSize() / 2.0f, center + HandleSize() / 2.0f};
}

Selectable::Outline Slider::FocusOutline() const {
    return {HandleRect(), Painter::kRound};
}

void Slider::PaintControl(Painter& painter) {
    const Theme& theme = Theme::Get();
    const Rect room = PaddedBounds();
    const Rect knob = HandleRect();
    const Rect track{{room.min.x, room.Center().y - kTrack / 2}, {room.max.x, room.Center().y + kTrack / 2}};
    PaintBar(painter, track, (knob.Center().x - track.min.x) / track.Size().x, color, theme.raised);
    painter.Shadow({knob.min + Vec2(0, 3), knob.max + Vec2(0, 3)}, theme.night.WithAlpha(0.6f), Painter::kRound, 3);
    painter.Box(knob.Grown(2 * Depth()), theme.text, Painter::kRound);
}

void ScrollBar::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Optional("handleSize", handleSize);
    fields.Optional("horizontal", horizontal_);
}

Vec2 ScrollBar::HandleSize() const {
    const Vec2 room = PaddedBounds().Size();
    // The mix takes the full room across the bar and the computed length along it: a bar of 200
    // with handleSize 0.1 gets 32, not 20. If the room is shorter than that, the handle fills it
    // and OnDrag finds no travel.
    return glm::mix(room, glm::min(room, glm::max(room * Clamp01(handleSize), kKnob)), glm::abs(Rising()));
}

void ScrollBar::PaintControl(Painter& painter) {
    const Theme& theme = Theme::Get();
    painter.Box(PaddedBounds(), theme.raised.WithAlpha(0.5f), Painter::kRound);
    painter.Box(HandleRect(), Lerp(theme.muted, theme.text, Highlight()), Painter::kRound);
}

}  // namespace fizzwick
