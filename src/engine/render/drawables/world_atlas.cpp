/*
 * Finds the picture for a quad in a shared atlas, and draws and adds it on the first request.
 * Stamps are computed from formulas at one fixed size, while sprites and texts are rasterized at
 * stepped sizes that are part of their keys. BeginFrame has to run before a frame's lookups,
 * because the atlas may start over there.
 */
#include "engine/render/drawables/world_atlas.h"

#include "base/enum_names.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

constexpr int kStampSide = 96;

/// 1 up to `inner`, falling smoothly to 0 at `outer`.
float Within(float distance, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, distance);
}

// Distance to a square of half side `half`, and 0 inside it. Limits on this distance round the
// corners.
float RoundedSquareDistance(Vec2 at, float half) {
    return glm::length(glm::max(glm::abs(at) - half, 0.0f));
}

/// `at` runs from -1 to 1.
float Coverage(Stamp stamp, Vec2 at) {
    const float radius = glm::length(at);
    switch (stamp) {
        case Stamp::Glow: return Within(radius, 0, 1) * Within(radius, 0.1f, 1.2f);
        case Stamp::Disc: return Within(radius, 0.9f, 0.98f);
        // The second factor cuts the hole: it is 0 up to a radius of 0.6 and 1 from 0.9.
        case Stamp::Ring: return Within(radius, 0.92f, 0.98f) * (1 - Within(radius, 0.6f, 0.9f));
        // The roots draw the shape in between its four points: (0.7, 0) gives 0.84 and is covered,
        // (0.35, 0.35) gives 1.18 and is not.
        case Stamp::Sparkle: return Within(std::sqrt(std::abs(at.x)) + std::sqrt(std::abs(at.y)), 0.85f, 1.05f);
        case Stamp::Puff:
            // The sine's absolute value peaks five times in a full turn, which makes five bulges.
            return Within(radius - 0.13f * std::abs(std::sin(2.5f * std::atan2(at.y, at.x))), 0.62f, 0.84f);
        case Stamp::Square: return Within(RoundedSquareDistance(at, 0.65f), 0.25f, 0.33f);
        case Stamp::Band: return Within(std::abs(at.y), 0.3f, 1);
        case Stamp::RoundShadow: return Within(radius, 0.3f, 1);
        case Stamp::SquareShadow: return Within(RoundedSquareDistance(at, 0.5f), 0.1f, 0.5f);
    }
    return 0;
}

Bitmap DrawStamp(Stamp stamp) {
    Bitmap bitmap(kStampSide, kStampSide);
    for (int y = 0; y < kStampSide; ++y) {
        for (int x = 0; x < kStampSide; ++x) {
            // Samples at pixel centres, so the picture is symmetric: the first lies at about -0.99
            // and the last at 0.99.
            const float coverage = Coverage(stamp, (Vec2(x, y) + 0.5f) * (2.0f / kStampSide) - 1.0f);
            bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))};
        }
    }
    return bitmap;
}

/// Sizes go in steps, so that something that grows is not drawn afresh in every frame.
int SizeStep(float pixels, float largest) {
    // Each step is about 1.59 times the last, and rounding goes up: 100 becomes 101, and 110
    // becomes 161. The clamp comes first, so a result can exceed `largest`: 128 also gives 161.
    return static_cast<int>(std::exp2(std::ceil(1.5f * std::log2(std::clamp(pixels, 12.0f, largest))) / 1.5f));
}

}  // namespace

void WorldAtlas::BeginFrame() {
    atlas_.BeginFrame();
    // These point into the atlas, which may just have dropped its entries.
    stamps_ = {};
}

const WorldAtlas::Entry& WorldAtlas::Find(Stamp stamp) {
    const Entry*& entry = stamps_[static_cast<std::size_t>(stamp)];
    if (entry) return *entry;
    const Atlas::Key key{Atlas::Kind::Sprite, {}, EnumName(stamp)};
    entry = atlas_.Find(key);
    if (!entry) entry = &atlas_.Add(key, DrawStamp(stamp));
    return *entry;
}

WorldAtlas::Entry WorldAtlas::Find(const Sprite& sprite, float pixels) {
    // A sprite that has its own texture is used whole and takes no room in the atlas.
    if (sprite.AsTexture()) return {sprite.AsTexture(), {Vec2(0), Vec2(1)}, {Vec2(0), sprite.NativeSize()}};
    const int side = SizeStep(pixels, 1024);
    const Atlas::Key key{Atlas::Kind::Sprite, {side, side, 0}, sprite.Name()};
    const Entry* entry = atlas_.Find(key);
    return entry ? *entry : atlas_.Add(key, sprite.Rasterize(side, side));
}

WorldAtlas::Entry WorldAtlas::Find(const std::string& text, const TextFormat& format, float pixels) {
    const int size = SizeStep(pixels, 128);
    // Packs the face and both flags into one number without overlap: face 1 with wrapping gives 6.
    const int style = static_cast<int>(format.style.face) * 4 + (format.wrap ? 2 : 0) + (format.rich ? 1 : 0);
    const Atlas::Key key{Atlas::Kind::Word, {size, style, static_cast<int>(std::min(format.bounds.x, 1e6f))}, text};
    const Entry* known = atlas_.Find(key);
    Entry entry =
        known ? *known
              : atlas_.Add(key, AppState<Fonts>().Render(text, format, static_cast<float>(size) / format.style.size));
    // Changes only the copy; the atlas keeps its box in pixels. At size 64, a box of 256 x 64
    // becomes 4 x 1.
    entry.box = {Vec2(0), entry.box.Size() / static_cast<float>(size)};
    return entry;
}

}  // namespace fizzwick
