/*
 * Turns boxes, outlines, shadows, glows, sprites and text into the coloured, textured triangles of
 * a DrawList. BeginFrame comes first, then BeginWidget sets the transform, clip and opacity that
 * the following calls share. Coordinates arrive in widget units, Snap turns them into detail
 * pixels, and AddVertex takes those to the screen. Shapes, words and most sprites are rasterised
 * once into the atlas, mostly in white or their own colours, and reused with a tint per vertex.
 */
#include "engine/ui/drawing/painter.h"

#include <array>
#include <numbers>

#include "engine/render/text/fonts.h"

namespace fizzwick {
namespace {

// With the atlas's clear pixel on both sides this comes to 2048.
constexpr float kLargestSprite = 2046;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// A widget that grows or shrinks is drawn from a few fixed sizes, not anew for every frame of the motion.
float DetailFor(float scale) {
    return scale <= 0.5f ? 0.5f : scale <= 1.25f ? 1 : scale <= 2.5f ? 2 : 4;
}

// The method names the side from which the filling grows: Right at 0.25 covers x from 0.75 to 1.
// The default also serves the round methods when they are full.
Rect FilledPart(float fill, FillMethod method) {
    switch (method) {
        case FillMethod::Right: return {{1 - fill, 0}, {1, 1}};
        case FillMethod::Top: return {{0, 0}, {1, fill}};
        case FillMethod::Bottom: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

/// A slice of the unit square, from twelve o'clock.
std::vector<Vec2> FilledSlice(float fill, bool clockwise) {
    const auto onEdge = [clockwise](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float> * (clockwise ? 1.0f : -1.0f);
        const Vec2 way(std::sin(angle), -std::cos(angle));
        // Dividing by the longer component pushes the direction out to the edge of the square: an
        // eighth of a turn clockwise lands on the corner 1, 0.
        return 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
    };
    std::vector<Vec2> outline{Vec2(0.5f), onEdge(0)};
    // The square's corners lie at these turns and have to be in the outline, or the slice would
    // cut across them. A clockwise fill of 0.25 gives the centre, the top middle, the top right
    // corner and the right middle.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < fill) outline.push_back(onEdge(corner));
    }
    outline.push_back(onEdge(fill));
    return outline;
}

}  // namespace

void Painter::BeginFrame(Vec2 screenSize, float pixelsPerUnit) {
    screen_ = {Vec2(0), screenSize};
    screenScale_ = pixelsPerUnit;
    atlas_.BeginFrame();
    list_.Clear();
}

void Painter::BeginWidget(const Transform2D& toScreen, const Rect& clip, float alpha) {
    const glm::mat2 own = toScreen.axes / screenScale_;
    // Snapping is for widgets that are neither turned nor scaled; on others, whole pixels would
    // make edges jitter during the motion.
    snapping_ = glm::length(own[0] - Vec2(1, 0)) + glm::length(own[1] - Vec2(0, 1)) < 1e-4f;
    pixelsPerUnit_ = screenScale_ * DetailFor(std::max(glm::length(own[0]), glm::length(own[1])));
    // Undoes the detail factor. At 2 pixels per unit, a widget scaled by 1.5 is drawn with detail
    // 2, so at 4 pixels per unit, and its axes then shrink that by 0.75 to the 3 it needs.
    toScreen_ = {snapping_ ? glm::mat2(1) : toScreen.axes / pixelsPerUnit_, toScreen.origin};
    clip_ = clip;
    alpha_ = alpha;
}

void Painter::Turn(float degrees, Vec2 about) {
    const float angle = glm::radians(degrees);
    const glm::mat2 axes(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    about *= pixelsPerUnit_;
    // The shift keeps the point itself in place while everything turns about it. It is scaled
    // first, since toScreen_ takes detail pixels and not units.
    toScreen_ = toScreen_ * Transform2D{axes, about - axes * about};
    snapping_ = false;
}

Vec2 Painter::Snap(Vec2 point) const {
    point *= pixelsPerUnit_;
    // Rounds the place on the screen, not the place in the widget, by adding the origin and taking
    // it off again. With 0.499 an exact half goes down: 10.5 becomes 10.
    return snapping_ ? glm::floor(point + toScreen_.origin + 0.499f) - toScreen_.origin : point;
}

void Painter::GlossyBox(const Rect& rect, Color top, Color color, float radius) {
    StretchCorners(Snap(rect), {.radius = Pixels(radius)}, top, color);
}

void Painter::Outline(const Rect& rect, Color color, float radius, float width) {
    StretchCorners(Snap(rect), {.radius = Pixels(radius), .outline = std::max(1, Pixels(width))}, color, color);
}

void Painter::Shadow(const Rect& rect, Color color, float radius, float blur) {
    // The fade runs over twice the blur, starting at the grown edge, so the shadow is at half
    // strength along the edge of the rect that was asked for.
    const Corner corner{.radius = Pixels(std::max(radius, blur) + blur), .blur = std::max(1, Pixels(blur))};
    StretchCorners(Snap(rect.Grown(blur)), corner, color, color);
}

const Atlas::Entry& Painter::CornerPicture(Corner corner) {
    Atlas::Key key{Atlas::Kind::Corner, {corner.radius, corner.outline, corner.blur}, {}};
    if (const Atlas::Entry* known = atlas_.Find(key)) return *known;

    const int half = corner.Reach();
    const auto radius = static_cast<float>(corner.radius);
    Bitmap bitmap(2 * half, 2 * half);
    for (int y = 0; y < 2 * half; ++y) {
        for (int x = 0; x < 2 * half; ++x) {
            const Vec2 beyond = glm::abs(Vec2(x - half, y - half) + 0.5f) - static_cast<float>(half) + radius;
            // How far the pixel lies inside the rounded edge, negative outside. The first term
            // measures round the corner's centre, the second takes over where the nearest side is
            // straight.
            const float depth =
                radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
            float cover = Clamp01(depth + 0.5f);
            // Takes away the inside: with an outline of 3, a depth of 1 keeps full cover and a
            // depth of 5 keeps none.
            if (corner.outline > 0) cover -= Clamp01(depth - static_cast<float>(corner.outline) + 0.5f);
            if (corner.blur > 0) cover = glm::smoothstep(0.0f, 2 * static_cast<float>(corner.blur), depth);
            bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround(cover * 255))};
        }
    }
    return atlas_.Add(std::move(key), bitmap);
}

void Painter::StretchCorners(const Rect& box, Corner corner, Color top, Color color) {
    if (box.IsEmpty() || std::max(top.a, color.a) <= 0 || IsHidden(box)) return;
    // The hundredth keeps a size such as 39.9999 from losing a pixel of radius when it is cut to a
    // whole number.
    const int room = static_cast<int>(std::min(box.Size().x, box.Size().y) / 2 + 0.01f);
    // An overlarge radius ends at half the shorter side, so a box of 72 by 40 gets round ends of
    // 20. Cutting before the lookup lets such requests share one picture.
    corner.radius = std::clamp(corner.radius, 0, room);
    corner.outline = std::min(corner.outline, room);
    const Atlas::Entry& picture = CornerPicture(corner);

    // Each corner is a quarter of the picture, and what lies between the corners repeats the picture's centre line.
    const Vec2 reach = glm::min(Vec2(static_cast<float>(corner.Reach())), box.Size() / 2.0f);
    // The outer points lie a pixel beyond the box to take in the picture's clear border, which
    // smooths the edges.
    const Vec2 points[] = {box.min - 1.0f, box.min + reach, box.max - reach, box.max + 1.0f};
    const Vec2 uvs[] = {picture.uv.min, picture.uv.Center(), picture.uv.Center(), picture.uv.max};

    const auto first = static_cast<uint32_t>(list_.vertices.size());
    for (const uint32_t y : {0, 1, 2, 3}) {
        const Color shade = Lerp(top, color, (points[y].y - box.min.y) / (0.7f * box.Size().y));
        for (const uint32_t x : {0, 1, 2, 3}) AddVertex({points[x].x, points[y].y}, {uvs[x].x, uvs[y].y}, shade);
    }
    for (const uint32_t y : {0, 1, 2}) {
        for (const uint32_t x : {0, 1, 2}) {
            const bool hollow = x == 1 && y == 1 && corner.outline > 0;
            // The middle of an outline is clear and need not be drawn. Cells without width or
            // height occur when the corners meet, as in a circle.
            if (hollow || points[x].x >= points[x + 1].x || points[y].y >= points[y + 1].y) continue;
            AddCell(picture.texture, first, 4, x, y);
        }
    }
}

void Painter::Glow(const Rect& rect, Color inner, Color outer, Vec2 center) {
    // Colours are blended in a straight line between vertices, so the curved fade needs a grid of
    // them.
    constexpr uint32_t kColumns = 13, kRows = 9;
    const Rect box = Snap(rect);
    const Atlas::Entry& white = CornerPicture({});
    const auto first = static_cast<uint32_t>(list_.vertices.size());
    for (uint32_t y = 0; y < kRows; ++y) {
        for (uint32_t x = 0; x < kColumns; ++x) {
            const Vec2 at = Vec2(x, y) / Vec2(kColumns - 1, kRows - 1);
            // Distance is in fractions of the rect, so the glow stretches with it. The fade starts
            // below zero, which gives even the centre about a tenth of the outer colour.
            const float fade = glm::smoothstep(-0.2f, 0.8f, glm::length(at - center));
            AddVertex(box.min + at * box.Size(), white.uv.Center(), Lerp(inner, outer, fade));
        }
    }
    for (uint32_t y = 0; y + 1 < kRows; ++y) {
        for (uint32_t x = 0; x + 1 < kColumns; ++x) AddCell(white.texture, first, kColumns, x, y);
    }
}

void Painter::Picture(const Rect& rect, const Sprite& sprite, Color tint, float fill, FillMethod method) {
    // The size is rounded by itself and not from two snapped edges. Otherwise the same sprite
    // could differ by a pixel from place to place and need another picture in the atlas.
    Rect box{Snap(rect.min), Snap(rect.min) + glm::round(rect.Size() * pixelsPerUnit_)};
    if (box.IsEmpty() || fill <= 0 || tint.a <= 0 || IsHidden(box)) return;
    if (!sprite) {
        const Atlas::Entry& white = CornerPicture({});
        return FillPatch({white.texture, Snap(rect), {white.uv.Center(), white.uv.Center()}}, tint, fill, method);
    }
    if (sprite.AsTexture()) return FillPatch({sprite.AsTexture(), Snap(rect), {{0, 0}, {1, 1}}}, tint, fill, method);

    // Drawn in its own shape, large enough for the more demanding side, and then stretched if the box differs.
    const Vec2 native = sprite.NativeSize();
    const Vec2 need = box.Size() / native;
    // A sprite of 24 by 24 in a box of 48 by 36 needs 2 and 1.5, so it is rasterised at 48 by 48
    // and pressed flat when drawn.
    const float zoom = std::min(std::max(need.x, need.y), kLargestSprite / std::max(native.x, native.y));
    const glm::ivec2 size(glm::max(glm::round(native * zoom), 1.0f));
    Atlas::Key key{Atlas::Kind::Sprite, {size, 0}, sprite.Name()};
    const Atlas::Entry* entry = atlas_.Find(key);
    if (!entry) entry = &atlas_.Add(std::move(key), sprite.Rasterize(size.x, size.y));

    // One pixel of the rasterised picture, measured in the box: 1 by 0.75 in that case. The patch
    // grows by it so that the clear border falls outside the box.
    const Vec2 border = box.Size() / (entry->box.Size() - 2.0f);
    FillPatch({entry->texture, {box.min - border, box.max + border}, entry->uv}, tint, fill, method);
}

void Painter::Text(const ShapedText& text, Vec2 topLeft, Color color, bool uniform) {
    for (const ShapedWord& word : text.words) {
        const Vec2 origin = Snap(topLeft + word.origin);
        const float size = word.size * pixelsPerUnit_;
        // A generous box round the word, tested before the lookup, so that words out of view are
        // not rasterised.
        if (IsHidden(Rect{origin, origin + Vec2(word.width * pixelsPerUnit_, 0)}.Grown(size * 1.2f))) continue;

        // Sizes are told apart by quarter pixels: 12.1 and 12 share a picture, 12.2 gets another.
        Atlas::Key key{Atlas::Kind::Word, {std::lround(size * 4), static_cast<int>(word.face), word.italic}, word.text};
        const Atlas::Entry* entry = atlas_.Find(key);
        if (!entry) {
            const Lettering lettering = fonts_.Draw(word, pixelsPerUnit_);
            entry = &atlas_.Add(std::move(key), lettering.bitmap, Vec2(lettering.left, lettering.top));
        }
        // A word with its own colour still fades with the text, as the two alphas are multiplied.
        const Color ink = word.color && !uniform ? word.color->WithAlpha(word.color->a * color.a) : color;
        AddFan({entry->texture, {origin + entry->box.min, origin + entry->box.max}, entry->uv},
               CornersOf({{0, 0}, {1, 1}}), ink);
    }
}

void Painter::FillPatch(const Patch& patch, Color tint, float fill, FillMethod method) {
    // A full turn is the whole rectangle and takes the simpler way below.
    if (fill < 1 && (method == FillMethod::Clockwise || method == FillMethod::Counterclockwise)) {
        AddFan(patch, FilledSlice(fill, method == FillMethod::Clockwise), tint);
    } else {
        AddFan(patch, CornersOf(FilledPart(Clamp01(fill), method)), tint);
    }
}

// The triangles all start from the first point, so the outline must be convex or, like a slice,
// begin at a point that sees the rest.
void Painter::AddFan(const Patch& patch, std::span<const Vec2> outline, Color tint) {
    const auto first = static_cast<uint32_t>(list_.vertices.size());
    for (const Vec2 at : outline) {
        const uint32_t vertex =
            AddVertex(patch.box.min + at * patch.box.Size(), patch.uv.min + at * patch.uv.Size(), tint);
        if (vertex >= first + 2) AddTriangle(patch.texture, first, vertex - 1, vertex);
    }
}

uint32_t Painter::AddVertex(Vec2 position, Vec2 uv, Color color) {
    const float alpha = Clamp01(color.a * alpha_);
    // Adding a half rounds, as the value is never below zero.
    const auto byte = [alpha](float channel) {
        // Channels are multiplied by alpha here: full red at alpha 0.5 is stored as 128, with 128
        // for alpha as well.
        return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    list_.vertices.push_back({toScreen_(position), uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

void Painter::AddTriangle(const Texture& texture, uint32_t a, uint32_t b, uint32_t c) {
    // Looks no further back than the last batch. Joining an earlier one would draw these triangles
    // beneath what has been added since.
    if (list_.batches.empty() || list_.batches.back().texture != texture || list_.batches.back().clip != clip_) {
        list_.batches.push_back({texture, clip_, static_cast<int>(list_.indices.size())});
    }
    list_.indices.insert(list_.indices.end(), {a, b, c});
    list_.batches.back().indexCount += 3;
}

void Painter::AddCell(const Texture& texture, uint32_t first, uint32_t columns, uint32_t x, uint32_t y) {
    // Counts on the grid's vertices having been added row by row from first, without others in
    // between.
    const uint32_t topLeft = first + y * columns + x;
    AddTriangle(texture, topLeft, topLeft + 1, topLeft + columns + 1);
    AddTriangle(texture, topLeft, topLeft + columns + 1, topLeft + columns);
}

}  // namespace fizzwick
