/*
 * Keeps an on/off state, shows it as a switch, box, radio mark or tab, and turns off the other
 * toggles of a group when one goes on. Presses arrive in Activate, which applies the group's rule
 * for the player, and then share Set with calls from code. Group and toggles know each other
 * through JoinGroup, which registers a toggle whenever it is needed. For a tab, measuring and
 * painting are left to Pressable; the other kinds lay out a mark beside a caption.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphics/panels.h"

namespace fizzwick {
namespace {

constexpr Vec2 kSwitchSize{72, 40};
constexpr Vec2 kBoxSize{36, 36};
constexpr float kBoxRadius = 10;
constexpr float kRowHeight = 48;

}  // namespace

void ToggleGroup::Describe(Fields& fields) {
    fields.Optional("allowNone", allowNone);
}

Ref<Toggle> ToggleGroup::Active() const {
    // Members can be empty references, so they are tested before use.
    const auto on = std::ranges::find_if(members_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == members_.end() ? nullptr : *on;
}

void Toggle::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields.Optional("kind", kind_);
    fields.Optional("onStyle", onStyle_);
    fields.Optional("isOn", isOn_);
    fields.Optional("group", group_);
    fields.Optional("marker", marker_);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Action("SetOn", &Toggle::SetOn);
}

void Toggle::OnFieldsChanged() {
    Pressable::OnFieldsChanged();
    // Loaded state appears at once, without the animation or the event that Set would bring.
    shown_.Jump(isOn_ ? 1 : 0);
    if (marker_) marker_->SetActive(isOn_);
    JoinGroup();
}

void Toggle::OnCreate() {
    JoinGroup();
}

Ref<ToggleGroup> Toggle::JoinGroup() {
    const bool exclusive = kind_ == ToggleKind::Radio || kind_ == ToggleKind::Tab;
    // A group named in the fields wins for every kind. Without one, radios and tabs search their
    // parents, while switches and checks stay on their own.
    const Ref<ToggleGroup> group = group_ || !exclusive ? group_ : GetNode().FindInParents<ToggleGroup>();
    if (group && std::ranges::count(group->members_, Ref<Toggle>(this)) == 0) {
        // Joining is also the moment at which emptied references are swept out of the list.
        std::erase(group->members_, Ref<Toggle>());
        group->members_.emplace_back(this);
    }
    return group;
}

void Toggle::Activate() {
    const Ref<ToggleGroup> group = JoinGroup();
    // In a group without allowNone, pressing the toggle that is on does nothing, so the player
    // cannot leave the group empty.
    if (!isOn_ || !group || group->allowNone) SetOn(!isOn_);
}

void Toggle::Set(bool on, bool raise) {
    // The new state is stored before anything else runs, so a listener that sets the same state
    // again returns here and the calls come to an end.
    if (std::exchange(isOn_, on) == on) return;
    shown_.Head(on ? 1 : 0, 0.14f);
    if (marker_) marker_->SetActive(on);
    if (kind_ == ToggleKind::Tab) GetWidget().Remeasure();

    if (const Ref<ToggleGroup> group = JoinGroup(); group && on) {
        // Walks a copy, because Set on another toggle calls JoinGroup and may raise events, either
        // of which can change the list. The nested calls pass false and so go no deeper into the
        // group.
        for (const Ref<Toggle>& other : std::vector(group->members_)) {
            if (other && other.Get() != this) other->Set(false, raise);
        }
    }
    // Comes after the others have gone off and raised their own events, so a listener here finds
    // the group settled.
    if (raise) onValueChanged.Raise(on);
}

const ButtonStyle& Toggle::Style() const {
    static const ButtonStyle beside = ButtonStyle::Parse("row");
    return kind_ != ToggleKind::Tab ? beside : isOn_ ? onStyle_ : style_;
}

Vec2 Toggle::MarkSize() const {
    return kind_ == ToggleKind::Switch ? kSwitchSize : kBoxSize;
}

// A switch ends its row, and a box begins it.
Rect Toggle::MarkRect() const {
    const Rect room = PaddedBounds();
    // The room left over goes before a switch and after a box, and is halved above and below. In a
    // room of 300 by 48 a switch starts at 228, 4.
    const Vec2 min = room.min + (room.Size() - MarkSize()) * Vec2(kind_ == ToggleKind::Switch ? 1 : 0, 0.5f);
    return {min, min + MarkSize()};
}

float Toggle::OwnWidth() {
    if (kind_ == ToggleKind::Tab) return Pressable::OwnWidth();
    const float caption = CaptionWidth();
    return MarkSize().x + (caption > 0 ? kIconGap + caption : 0);
}

float Toggle::OwnHeight(float width) {
    return kind_ == ToggleKind::Tab ? Pressable::OwnHeight(width) : kRowHeight;
}

Edges Toggle::ContentInset() const {
    if (kind_ == ToggleKind::Tab) return Pressable::ContentInset();
    // Must match the mark's width and gap in OwnWidth, or the caption would be measured for one
    // width and painted in another.
    const float lane = MarkSize().x + kIconGap;
    return kind_ == ToggleKind::Switch ? Edges{.right = lane} : Edges{.left = lane};
}

Vec2 Toggle::ContentShift() const {
    return kind_ == ToggleKind::Tab ? Pressable::ContentShift() : Vec2(0);
}

Selectable::Outline Toggle::FocusOutline() const {
    if (kind_ == ToggleKind::Tab) return Pressable::FocusOutline();
    return {MarkRect(), kind_ == ToggleKind::Check ? kBoxRadius : Painter::kRound};
}

void Toggle::PaintControl(Painter& painter) {
    if (kind_ == ToggleKind::Tab) return Pressable::PaintControl(painter);
    PaintCaption(painter, ContentInset().Inside(PaddedBounds()), Theme::Get().text, 0);
    const Rect mark = MarkRect().Grown(-1.5f * Depth());
    kind_ == ToggleKind::Switch ? PaintSwitch(painter, mark) : PaintBox(painter, mark);
}

void Toggle::PaintSwitch(Painter& painter, const Rect& rect) const {
    const Theme& theme = Theme::Get();
    const float on = shown_.Value();
    const Color track = Lerp(Glossed(theme.raised), color.value_or(theme.good), on);
    painter.Box(rect, Lerp(track, Color(), 0.1f * Highlight()), Painter::kRound);

    const float side = rect.Size().y;
    // The knob is as wide as the track is high, so at 72 by 40 it travels 32 from off to on.
    const Vec2 at = rect.min + Vec2((rect.Size().x - side) * on, 0);
    painter.Box(Rect{at, at + side}.Grown(-5), Lerp(theme.muted, theme.text, on), Painter::kRound);
}

void Toggle::PaintBox(Painter& painter, const Rect& rect) const {
    static const Sprite tick = Sprite::Parse("check");
    const Theme& theme = Theme::Get();
    const float on = shown_.Value();
    const Color lit = color.value_or(theme.accent);
    const bool round = kind_ == ToggleKind::Radio;
    const float radius = round ? Painter::kRound : kBoxRadius;

    // A radio keeps its dark ground and fades in a dot, while a check fills up with the lit colour
    // and gets a dark tick.
    painter.Box(rect, round ? theme.night : Lerp(theme.night, lit, on), radius);
    painter.Outline(rect, Lerp(Lerp(theme.muted, theme.text, Highlight()), lit, on), radius, 3);
    if (round) {
        painter.Box(rect.Grown(-9), lit.WithAlpha(on), radius);
    } else {
        // Takes the rect of the unpressed mark, so the tick keeps one size and a press does not
        // ask the atlas for a new picture at every step.
        painter.Picture(MarkRect().Grown(-3), tick, theme.night.WithAlpha(on));
    }
}

}  // namespace fizzwick
