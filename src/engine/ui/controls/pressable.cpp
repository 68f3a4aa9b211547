/*
 * Measures, paints and runs a control that is pressed by click or by submit. Both ways go through
 * one method, which leaves the action itself to the derived class. Sizes come from shaping the
 * same caption that is painted, so changes to the text, the style or the presence of an icon
 * invalidate the widget. Depth and highlight from the base class drive the painting: a raised face
 * sinks over a lip that stays put, and the icon and caption move with it.
 */
#include "engine/ui/controls/pressable.h"

#include "engine/render/text/rich_text.h"
#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphics/panels.h"

namespace fizzwick {
namespace {

constexpr float kLipShade = 0.7f;
constexpr Color kShadow{0, 0, 0.05f, 0.3f};
constexpr float kHighlight = 0.08f;
constexpr float kFlatSink = 2;

}  // namespace

void Pressable::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("term", caption_.term);
    fields.Optional("text", caption_.text);
    fields.Optional("icon", icon_);
    fields.Optional("style", style_);
    fields.Optional("color", color);
    fields.Optional("textSize", textSize_);
    fields.Optional("iconSize", iconSize_);
    fields.Optional("radius", radius_);
}

void Pressable::SetText(std::string text) {
    if (caption_.SetText(std::move(text))) GetWidget().Invalidate();
}

void Pressable::Compose(Composer composer) {
    if (caption_.Compose(std::move(composer))) GetWidget().Invalidate();
}

void Pressable::SetTerm(std::string_view term) {
    if (caption_.SetTerm(term)) GetWidget().Invalidate();
}

void Pressable::SetIcon(Sprite icon) {
    // Layout depends on whether there is an icon, not on which one, as the space for it comes from
    // iconSize_. Swapping one picture for another therefore invalidates nothing.
    if (static_cast<bool>(icon) != static_cast<bool>(icon_)) GetWidget().Invalidate();
    icon_ = std::move(icon);
}

void Pressable::SetStyle(std::string_view style) {
    style_ = ButtonStyle::Parse(style);
    GetWidget().Invalidate();
}

void Pressable::OnPointerClick(PointerEvent&) {
    Press();
}

void Pressable::OnSubmit(UiEvent&) {
    Press();
}

void Pressable::Press() {
    if (!IsInteractable()) return;
    // Dip comes before Activate because it stamps the time of the press. If Activate locks the
    // control at once, SetInteractable finds that stamp and delays the dimming.
    Dip();
    Report(UiFeedback::Press);
    Activate();
}

const ShapedText& Pressable::Shape(Vec2 bounds) {
    TextStyle style = Style().text;
    if (textSize_ > 0) style.size = textSize_;
    const float alignment = icon_ ? 0 : FractionOf(GetWidget().Rules().justify, 0.5f);
    return caption_.Shape({.style = style, .bounds = bounds, .wrap = false, .alignment = alignment});
}

float Pressable::CaptionWidth() {
    if (Text().empty()) return icon_ ? iconSize_ : 0;
    return Shape(Vec2(kUnbounded)).size.x + (icon_ ? iconSize_ + kIconGap : 0);
}

float Pressable::OwnWidth() {
    if (!Text().empty()) return CaptionWidth() + 2 * kSidePadding;
    return icon_ ? OwnHeight(0) - Lip() / 3 : 0;
}

float Pressable::OwnHeight(float) {
    if (Text().empty() && !icon_)
        return std::max(0.0f, Theme::Get().controlHeight - GetWidget().Rules().padding.Sum().y);
    const float content = std::max(icon_ ? iconSize_ : 0, Text().empty() ? 0 : Shape(Vec2(kUnbounded)).size.y);
    return std::max(Theme::Get().controlHeight, content + 20) + Lip();
}

Vec2 Pressable::ContentShift() const {
    // At full depth a raised face sinks by all of the lip but one unit, so a lip of 8 still shows
    // 1 below it.
    return {0, Depth() * (Style().flat ? kFlatSink : Lip() - 1)};
}

std::string Pressable::VisibleText() const {
    return WithoutTags(Text());
}

void Pressable::PaintControl(Painter& painter) {
    PaintFace(painter);
    PaintCaption(painter, CaptionRoom(), Style().ink, 0.5f);
}

void Pressable::PaintFace(Painter& painter) const {
    const Rect rect = Bounds();
    const Color base = color.value_or(Style().face);
    Color face = Lerp(base, Color(), kHighlight * Highlight());
    if (Style().flat) return painter.Box(rect, face * (1 - 0.15f * Depth()), radius_);

    // The highlight blend changes alpha too, so a see-through base gets its own back.
    face.a = base.a;
    const Vec2 sink = ContentShift();
    painter.Box({{0, std::max(0.0f, rect.max.y - 2 * radius_)}, rect.max + Vec2(0, 3)}, kShadow, radius_);
    painter.Box({{0, Lip()}, rect.max}, base * kLipShade, radius_);
    painter.GlossyBox({sink, rect.max - Vec2(0, Lip()) + sink}, Glossed(face), face, radius_);
}

Rect Pressable::CaptionRoom() const {
    const Rect padded = PaddedBounds();
    // Narrow controls give up side room: a padded width of 80 leaves 10 on each side, and the full
    // 20 needs 160.
    const float sides = Text().empty() ? 0 : std::min(kSidePadding, padded.Size().x / 8);
    const Rect room = Edges{sides, 2, sides, Lip() + 2}.Inside(padded);
    return {room.min + ContentShift(), room.max + ContentShift()};
}

void Pressable::PaintCaption(Painter& painter, Rect room, Color ink, float otherwise) {
    const bool hasText = !Text().empty();
    const float iconWidth = icon_ ? iconSize_ + (hasText ? kIconGap : 0) : 0;
    const ShapedText& shaped = Shape(room.Size() - Vec2(iconWidth, 0));
    const float along = hasText ? FractionOf(GetWidget().Rules().justify, otherwise) : 0.5f;
    // Icon, gap and text are placed as one block. In a room 200 wide, with 54 for icon and gap and
    // 86 for text, 60 is left over, and an `along` of 0.5 starts the block 30 in.
    const Vec2 start(room.min.x + (room.Size().x - iconWidth - shaped.size.x) * along, room.Center().y);

    if (icon_) {
        const Rect square{start - Vec2(0, iconSize_ / 2), start + Vec2(iconSize_, iconSize_ / 2)};
        painter.Picture(Fitted(icon_, square), icon_, icon_.IsIcon() ? ink : Color());
    }
    painter.Text(shaped, start + Vec2(iconWidth, -shaped.size.y / 2), ink);
}

}  // namespace fizzwick
