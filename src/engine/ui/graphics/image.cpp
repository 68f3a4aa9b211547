/*
 * Measures and paints a sprite, or a plain rectangle when there is none. Measuring and painting
 * both go through `Shown`, so an override sprite counts in each of them. A new sprite costs a
 * layout only if the native size on show differs.
 */
#include "engine/ui/graphics/image.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace fizzwick {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite_);
    fields.Optional("color", color);
    fields.Optional("fill", fill);
    fields.Optional("fillMethod", fillMethod);
    fields.Optional("keepAspect", keepAspect_);
    fields.Optional("radius", radius_);
    fields.Optional("spin", spin_);
}

void Image::SetSprite(Sprite sprite) {
    Replace(sprite_, std::move(sprite));
}

void Image::SetOverrideSprite(Sprite sprite) {
    Replace(override_, std::move(sprite));
}

void Image::Replace(Sprite& slot, Sprite sprite) {
    // Taken before the assignment, because the slot may not be the one on show: a new sprite under
    // an override changes nothing here.
    const Vec2 before = Shown().NativeSize();
    slot = std::move(sprite);
    if (Shown().NativeSize() != before) GetWidget().Invalidate();
}

float Image::OwnWidth() {
    const Vec2 native = Shown().NativeSize();
    const float height = GetWidget().Rules().size.y;
    // With a height of 50, a sprite of 200 by 100 asks for 50 * 200 / 100 = 100.
    return height > 0 && native.y > 0 ? height * native.x / native.y : native.x;
}

float Image::OwnHeight(float width) {
    const Vec2 native = Shown().NativeSize();
    if (native.x <= 0) return 0;
    const bool widthIsChosen = GetWidget().Rules().size.x > 0;
    // Without a chosen width the image is not enlarged: 200 by 100 gives 100 in a width of 300,
    // and 60 in 120.
    return (widthIsChosen ? width : std::min(width, native.x)) * native.y / native.x;
}

void Image::Paint(Painter& painter) {
    Rect rect = PaddedBounds();
    if (!Shown() && fill >= 1) return painter.Box(rect, color, radius_);
    if (keepAspect_ && Shown()) rect = Fitted(Shown(), rect);
    if (spin_ != 0) painter.Turn(static_cast<float>(std::fmod(spin_ * Time::RealNow(), 360)), rect.Center());
    painter.Picture(rect, Shown(), color, fill, fillMethod);
}

void RawImage::Paint(Painter& painter) {
    if (GetTexture()) Image::Paint(painter);
}

}  // namespace fizzwick
