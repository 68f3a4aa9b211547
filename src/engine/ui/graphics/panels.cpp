/*
 * Paints the plain shapes from their fields, with colours and sizes read afresh at each paint.
 * `Panel` and `PaintBar` share `Glossed` for the lighter shade of their boxes, and `ProgressBar`
 * leaves its painting to `PaintBar`. What lies underneath is painted first: shadow before box,
 * track before filling.
 */
#include "engine/ui/graphics/panels.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"

namespace fizzwick {

Color Glossed(Color color) {
    // White alone would turn a dark colour grey, so that is brightened in its own hue first.
    const float brightest = std::max({color.r, color.g, color.b, 0.01f});
    // The floor of 0.01 keeps black from dividing by zero. The factor stops where the brightest
    // channel reaches 1, or at 1.35: a brightest channel of 0.8 gives 1.25, and 0.5 gives 1.35.
    const Color brighter = color * std::clamp(1 / brightest, 1.0f, 1.35f);
    // Dark colours get less white: a brightest channel of 0.5 mixes in 0.12.
    return Lerp(brighter, Color().WithAlpha(color.a), 0.24f * brightest);
}

void Panel::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("radius", radius);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow);
    fields.Optional("gloss", gloss);
    fields.Optional("blocksPointer", blocksPointer);
}

void Panel::Paint(Painter& painter) {
    const Rect rect = Bounds();
    if (shadow) {
        const Vec2 drop(0, 8);
        painter.Shadow({rect.min + drop, rect.max + drop}, Color{0, 0, 0.04f, 0.4f * color.a}, radius, 20);
    }
    painter.GlossyBox(rect, gloss ? Glossed(color) : color, color, radius);
    if (outline > 0) painter.Outline(rect, outlineColor, radius, outline);
}

void Backdrop::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("glow", glow);
}

void Backdrop::Paint(Painter& painter) {
    if (color.a > 0 || glow.a > 0) painter.Glow(Bounds(), glow, color, {0.5f, 0.48f});
}

void ProgressBar::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("value", value);
    fields.Optional("color", color);
    fields.Optional("trackColor", trackColor);
}

void ProgressBar::Paint(Painter& painter) {
    PaintBar(painter, PaddedBounds(), value, color, trackColor);
}

void PaintBar(Painter& painter, const Rect& rect, float value, Color color, Color trackColor) {
    painter.Box(rect, trackColor, Painter::kRound);
    // Written as a negation so that a NaN also leaves the bar empty.
    if (!(value > 0)) return;
    // Never narrower than its round ends.
    const float width = std::max(rect.Size().x * Clamp01(value), std::min(rect.Size().x, rect.Size().y));
    // In a bar of 200 by 12, a value of 0.01 would give 2 and is raised to 12, while 0.5 gives
    // 100.
    painter.GlossyBox({rect.min, {rect.min.x + width, rect.max.y}}, Glossed(color), color, Painter::kRound);
}

}  // namespace fizzwick
