#pragma once

#include "engine/render/drawing/atlas.h"
#include "engine/render/drawing/sprite.h"
#include "engine/render/text/shaped_text.h"

namespace fizzwick {

/// The built-in white pictures that particles, trails and contact shadows are made of.
enum class Stamp { Glow, Disc, Ring, Sparkle, Puff, Square, Band, RoundShadow, SquareShadow };

/// Keeps the pictures of the world's quads in one texture, so that they share draw calls. Sprites and texts are drawn
/// near the size at which they appear, and so stay sharp.
class WorldAtlas {
public:
    using Entry = Atlas::Entry;

    /// Entries stay valid until the next call of this.
    void BeginFrame();

    const Entry& Find(Stamp stamp);
    /// `pixels` is how long its longer side appears.
    Entry Find(const Sprite& sprite, float pixels);
    /// `pixels` is how large its type appears. The entry's box is measured in type sizes.
    Entry Find(const std::string& text, const TextFormat& format, float pixels);

private:
    Atlas atlas_;
    std::array<const Entry*, static_cast<std::size_t>(Stamp::SquareShadow) + 1> stamps_{};
};

}  // namespace fizzwick
