#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace fizzwick {

/// A picture for the screens: a cheap handle to an SVG file, a Material icon or a texture. The first two are drawn
/// afresh for each size, so they are always sharp.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Texture texture);

    /// A name with a folder ("common/coin") is a file under assets/sprites/, without its ".svg". A bare name
    /// ("play_arrow") is a Material icon, which is white and takes any tint. "" is no sprite. Throws for anything else.
    static Sprite Parse(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return Name() == other.Name() && AsTexture() == other.AsTexture(); }

    /// Empty for a texture.
    const std::string& Name() const;
    bool IsIcon() const;
    /// No texture unless it was made from one.
    const Texture& AsTexture() const;
    Vec2 NativeSize() const;

    /// Drawn to fit this many pixels, keeping its shape. A texture comes as it is.
    Bitmap Rasterize(int width, int height) const;

private:
    struct Source;

    const Source& Get() const;

    std::shared_ptr<const Source> source_;
};

/// The largest rectangle of the sprite's shape in the middle of `room`.
Rect Fitted(const Sprite& sprite, const Rect& room);

}  // namespace fizzwick
