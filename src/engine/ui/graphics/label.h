#pragma once

#include "engine/render/theme.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/caption.h"

namespace fizzwick {

/// A text that wraps and shrinks to fit its widget, or with `ellipsis` ends in one where it would grow too small. The
/// widget's `align` places it across, and its `justify` in height.
class Label : public Graphic {
public:
    void Describe(Fields& fields) override;

    Color color = Theme::Get().text;

    const std::string& Text() const { return caption_.Text(); }
    /// Takes the place of its term.
    void SetText(std::string text);
    /// Takes the place of its term, and is composed again whenever the language changes: for a text that the code
    /// makes out of terms, such as "Quarterfinals | BO1 | Not started".
    void Compose(Composer composer);
    /// From now on it follows the language. Throws for a term that does not exist.
    void SetTerm(std::string_view term);

    float TextSize() const { return textSize_ > 0 ? textSize_ : style_.size; }
    void SetTextSize(float size);

    /// Unwrapped, and at its full size.
    float PreferredWidth() { return OwnWidth(); }

    void Paint(Painter& painter) override;
    float OwnWidth() override;
    float OwnHeight(float width) override;
    std::string VisibleText() const override;

private:
    const ShapedText& Shape(Vec2 bounds);

    Caption caption_;
    TextStyle style_ = TextStyle::Parse("body");
    float textSize_ = 0;
    bool wrap_ = true;
    bool ellipsis_ = false;
    bool rich_ = true;
    bool shadow_ = false;
};

}  // namespace fizzwick
