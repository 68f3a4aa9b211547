#pragma once

// The plain shapes of the screens.

#include "engine/render/theme.h"
#include "engine/ui/graphic.h"

namespace fizzwick {

/// A rounded box: a card, a row, a pill, a disc.
class Panel : public Graphic {
public:
    void Describe(Fields& fields) override;

    Color color = Theme::Get().panel;
    float radius = Theme::Get().corner;
    float outline = 0;
    Color outlineColor = Theme::Get().accent;
    bool shadow = false;
    bool gloss = false;
    bool blocksPointer = true;

    void Paint(Painter& painter) override;
    bool IsSolid() const override { return blocksPointer; }
};

/// A whole page under a soft light, or the veil behind a dialog.
class Backdrop : public Graphic {
public:
    void Describe(Fields& fields) override;

    Color color = Theme::Get().night;
    Color glow = Theme::Get().glow;

    void Paint(Painter& painter) override;
    bool IsSolid() const override { return true; }
    bool CoversItsRect() const override { return color.a >= 1; }
};

class ProgressBar : public Graphic {
public:
    void Describe(Fields& fields) override;

    float value = 0;  ///< Clamped to 0..1 when drawn.
    Color color = Theme::Get().accent;
    Color trackColor = Theme::Get().night;

    void Paint(Painter& painter) override;
    float OwnWidth() override { return 200; }
    float OwnHeight(float) override { return 12; }
};

/// The shade in which a surface catches the light.
Color Glossed(Color color);

/// A pill of `trackColor`, filled from the left up to `value`.
void PaintBar(Painter& painter, const Rect& rect, float value, Color color, Color trackColor);

}  // namespace fizzwick
