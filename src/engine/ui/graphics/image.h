#pragma once

#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"

namespace fizzwick {

/// A sprite or an icon, tinted and perhaps filled only in part. Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Color color;
    float fill = 1;  ///< Clamped to 0..1 when drawn.
    FillMethod fillMethod = FillMethod::Left;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    /// Shown in place of the sprite for as long as there is one.
    void SetOverrideSprite(Sprite sprite);

    void Paint(Painter& painter) override;
    float OwnWidth() override;
    float OwnHeight(float width) override;

private:
    const Sprite& Shown() const { return override_ ? override_ : sprite_; }
    void Replace(Sprite& slot, Sprite sprite);

    Sprite sprite_;
    Sprite override_;
    bool keepAspect_ = true;
    float radius_ = 0;  ///< Of the plain rectangle.
    float spin_ = 0;    ///< Degrees a second.
};

/// Shows a texture: a camera's, a video's or a download. Without one it shows nothing.
class RawImage : public Image {
public:
    const Texture& GetTexture() const { return GetSprite().AsTexture(); }
    void SetTexture(Texture texture) { SetSprite(Sprite(std::move(texture))); }

    void Paint(Painter& painter) override;
};

}  // namespace fizzwick
