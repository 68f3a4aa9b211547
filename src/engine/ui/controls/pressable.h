#pragma once

#include <optional>

#include "engine/render/drawing/sprite.h"
#include "engine/render/theme.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/caption.h"

namespace fizzwick {

/// What buttons, toggles and dropdowns share: a face on a lip, an icon and a caption, and acting on a click or a
/// submit.
class Pressable : public Selectable, public SubmitHandler {
public:
    void Describe(Fields& fields) override;

    /// The face's colour, in place of the style's.
    std::optional<Color> color;

    const std::string& Text() const { return caption_.Text(); }
    /// Takes the place of its term.
    void SetText(std::string text);
    /// Takes the place of its term, and is composed again whenever the language changes: for a text that the code
    /// makes out of terms, such as "Quarterfinals | BO1 | Not started".
    void Compose(Composer composer);
    void SetTerm(std::string_view term);
    const Sprite& Icon() const { return icon_; }
    void SetIcon(Sprite icon);
    /// By its name in the theme.
    void SetStyle(std::string_view style);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(UiEvent& event) override;

    float OwnWidth() override;
    float OwnHeight(float width) override;
    Edges ContentInset() const override { return {.bottom = Lip()}; }
    Vec2 ContentShift() const override;
    std::string VisibleText() const override;

protected:
    /// The player has pressed it.
    virtual void Activate() = 0;
    virtual const ButtonStyle& Style() const { return style_; }

    void PaintControl(Painter& painter) override;
    Outline FocusOutline() const override { return {Bounds(), radius_}; }

    void PaintFace(Painter& painter) const;
    /// Where the icon and the caption go.
    Rect CaptionRoom() const;
    /// `otherwise` is how far along the room they lie, unless the widget's `justify` says.
    void PaintCaption(Painter& painter, Rect room, Color ink, float otherwise);
    float CaptionWidth();

    static constexpr float kSidePadding = 20;
    static constexpr float kIconGap = 14;

    ButtonStyle style_ = ButtonStyle::Parse("plain");
    Caption caption_;

private:
    float Lip() const { return Style().flat ? 0 : Theme::Get().lip; }
    const ShapedText& Shape(Vec2 bounds);
    void Press();

    Sprite icon_;
    float textSize_ = 0;
    float iconSize_ = Theme::Get().iconSize;
    float radius_ = Theme::Get().corner;
};

}  // namespace fizzwick
