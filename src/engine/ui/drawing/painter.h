#pragma once

#include <span>

#include "engine/render/drawing/atlas.h"
#include "engine/render/drawing/sprite.h"
#include "engine/render/text/shaped_text.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/drawing/transform_2d.h"

namespace fizzwick {

class Fonts;

/// The side from which a partly filled picture grows. The two radial ones start at twelve o'clock.
enum class FillMethod { Left, Right, Top, Bottom, Clockwise, Counterclockwise };

/// Turns boxes, pictures and text into a DrawList. A graphic paints in its widget's units, with 0,0 at the widget's top
/// left corner; what is neither turned nor scaled is snapped to whole pixels.
///
/// Everything is a textured triangle out of one atlas, corners too: a software renderer pays for every instruction of
/// the pixel shader, and this one has a single multiplication.
class Painter {
public:
    /// A radius that makes any box a pill, and a square a disc.
    static constexpr float kRound = 10'000;

    explicit Painter(Fonts& fonts) : fonts_(fonts) {}

    void BeginFrame(Vec2 screenSize, float pixelsPerUnit);
    const DrawList& List() const { return list_; }

    /// What follows is put on the screen by `toScreen`, and faded by `alpha`.
    void BeginWidget(const Transform2D& toScreen, const Rect& clip, float alpha);

    // These hold for the rest of the graphic.
    void Turn(float degrees, Vec2 about);
    void ClipTo(const Rect& rect) { clip_ = clip_.Intersection(toScreen_(Snap(rect))); }
    void WidenClip(float length) { clip_ = clip_.Grown(length * screenScale_).Intersection(screen_); }
    void RestoreClip(const Rect& clip) { clip_ = clip; }
    const Rect& Clip() const { return clip_; }

    void Box(const Rect& rect, Color color, float radius = 0) { GlossyBox(rect, color, color, radius); }
    /// Fades from `top` to `color` on the way down.
    void GlossyBox(const Rect& rect, Color top, Color color, float radius);
    /// A line just inside `rect`.
    void Outline(const Rect& rect, Color color, float radius, float width);
    /// A box whose edge fades out over `blur` to either side.
    void Shadow(const Rect& rect, Color color, float radius, float blur);
    /// Fills `rect` with `outer`, under a soft light of `inner` around `center`, which is given in fractions.
    void Glow(const Rect& rect, Color inner, Color outer, Vec2 center);

    void Picture(const Rect& rect, const Sprite& sprite, Color tint = {}, float fill = 1,
                 FillMethod method = FillMethod::Left);
    /// Words that a tag has coloured keep that colour, unless `uniform`.
    void Text(const ShapedText& text, Vec2 topLeft, Color color, bool uniform = false);

private:
    /// In pixels. A box is this small picture with its middle pulled apart.
    struct Corner {
        int radius = 0;
        int outline = 0;
        int blur = 0;

        int Reach() const { return std::max(radius, outline + 1); }
    };

    /// A picture's place, in the pixels that it was drawn with.
    struct Patch {
        const Texture& texture;
        Rect box;
        Rect uv;
    };

    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }
    int Pixels(float length) const { return static_cast<int>(std::lround(length * pixelsPerUnit_)); }
    bool IsHidden(const Rect& box) const { return toScreen_(box).Intersection(clip_).IsEmpty(); }

    const Atlas::Entry& CornerPicture(Corner corner);
    void StretchCorners(const Rect& box, Corner corner, Color top, Color color);
    void FillPatch(const Patch& patch, Color tint, float fill, FillMethod method);
    /// `outline` is a fan around its first point, in fractions of the patch.
    void AddFan(const Patch& patch, std::span<const Vec2> outline, Color tint);

    uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(const Texture& texture, uint32_t a, uint32_t b, uint32_t c);
    /// One cell of a grid of vertices that lies row by row from `first`.
    void AddCell(const Texture& texture, uint32_t first, uint32_t columns, uint32_t x, uint32_t y);

    Fonts& fonts_;
    Atlas atlas_;
    DrawList list_;
    Rect screen_;
    float screenScale_ = 1;

    float pixelsPerUnit_ = 1;  ///< That the current widget's pictures are drawn with.
    Transform2D toScreen_;     ///< From those pixels.
    bool snapping_ = true;
    Rect clip_;
    float alpha_ = 1;
};

}  // namespace fizzwick
