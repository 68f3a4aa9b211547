/*
 * Shows a caption as shaped text. Measuring and painting share `Shape` and differ only in the
 * bounds: none for the width, a given width for the height, and the padded rectangle for the
 * painting. The setters that go through the caption invalidate the widget only when the caption
 * reports a change.
 */
#include "engine/ui/graphics/label.h"

#include "engine/render/text/rich_text.h"
#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"

namespace fizzwick {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("term", caption_.term);
    fields.Optional("text", caption_.text);
    fields.Optional("style", style_);
    fields.Optional("textSize", textSize_);
    fields.Optional("color", color);
    fields.Optional("wrap", wrap_);
    fields.Optional("ellipsis", ellipsis_);
    fields.Optional("rich", rich_);
    fields.Optional("shadow", shadow_);
    fields.Action("SetText", &Label::SetText);
}

void Label::SetText(std::string text) {
    if (caption_.SetText(std::move(text))) GetWidget().Invalidate();
}

void Label::Compose(Composer composer) {
    if (caption_.Compose(std::move(composer))) GetWidget().Invalidate();
}

void Label::SetTerm(std::string_view term) {
    if (caption_.SetTerm(term)) GetWidget().Invalidate();
}

void Label::SetTextSize(float size) {
    textSize_ = size;
    GetWidget().Invalidate();
}

const ShapedText& Label::Shape(Vec2 bounds) {
    return caption_.Shape({.style = {style_.face, TextSize(), style_.upper},
                           .bounds = bounds,
                           .wrap = wrap_,
                           .ellipsis = ellipsis_,
                           .rich = rich_,
                           .alignment = FractionOf(GetWidget().Rules().align, 0)});
}

float Label::OwnWidth() {
    return Shape(Vec2(kUnbounded)).size.x;
}

float Label::OwnHeight(float width) {
    return Shape({width, kUnbounded}).size.y;
}

void Label::Paint(Painter& painter) {
    const Rect room = PaddedBounds();
    const LayoutRules& rules = GetWidget().Rules();
    const ShapedText& shaped = Shape(room.Size());
    // The spare room is divided by the two fractions: with 40 units spare in height and a fraction
    // of 0.5, the text begins 20 lower.
    const Vec2 at =
        room.min + (room.Size() - shaped.size) * Vec2(FractionOf(rules.align, 0), FractionOf(rules.justify, 0.5f));
    if (shadow_) {
        // Grows with the text but stays at 2 or more: a size of 28 gives 2, and 42 gives 3.
        const Vec2 drop(0, std::max(2.0f, TextSize() / 14));
        // Painted first so that it lies under the text, and tied to `color.a` so that both fade
        // together.
        painter.Text(shaped, at + drop, Theme::Get().night.WithAlpha(0.8f * color.a), true);
    }
    painter.Text(shaped, at, color);
}

std::string Label::VisibleText() const {
    // Without `rich` the tags are ordinary characters that the player sees, so they stay.
    return rich_ ? WithoutTags(Text()) : Text();
}

}  // namespace fizzwick
