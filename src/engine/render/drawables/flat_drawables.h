#pragma once

// Unlit flat things in the world. Sprites and texts are centred on their node and read from its -Z side.

#include <string>

#include "engine/localization/term.h"
#include "engine/render/drawables/drawable.h"
#include "engine/render/drawables/world_atlas.h"

namespace fizzwick {

/// What sprites and texts in the world have in common.
class WorldCard : public Drawable {
public:
    Color color;
    /// Turns it to each camera, whichever way its node is turned.
    bool faceCamera = false;
    /// Shows it even behind other things.
    bool onTop = false;
    /// Of two that overlap, the higher order is in front; with equal orders, the nearer.
    int order = 0;

    void Describe(Fields& fields) override;

protected:
    /// The world's vectors for one of its units to the right and up.
    struct Axes {
        Vec3 right, up;
    };

    Axes AxesFor(const ShotBuilder& shot) const;
    void BeginQuads(ShotBuilder& shot, const Texture& texture) const;
};

class SpriteRenderer : public WorldCard {
public:
    Sprite sprite;
    /// A built-in picture, shown when there is no sprite.
    std::optional<Stamp> stamp;
    /// The length of its longer side.
    float size = 1;
    /// From 0, covering what is behind it, to 1, only adding light.
    float additive = 0;

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;
};

class WorldText : public WorldCard {
public:
    std::string text;
    /// Shown, in the current language, while `text` is empty.
    Term term;
    Typeface face = Typeface::Heading;
    /// The type size in world units.
    float size = 0.3f;
    /// The least type size on screen, in the units of the UI's layout: far from the camera the text grows to keep it.
    /// 0 for none.
    float minSize = 0;
    /// A longer text shrinks to this width, or wraps. 0 for no limit.
    float maxWidth = 0;
    bool wrap = false;
    /// Whether tags such as <b> count. Off, so that players' names are shown as they are.
    bool rich = false;
    /// A dark line round the letters, which keeps them readable on any floor. Transparent for none.
    Color outline = Color::Rgb(0x141833);

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;

private:
    float LeastSize(const ShotBuilder& shot, Vec3 center) const;
};

/// A soft dark patch on the ground below its node, which fades as the node rises. Where the quality level has no shadow
/// map it is the only shadow, and then leans away from the key light.
class ContactShadow : public Drawable {
public:
    /// The width and depth of what it lies under.
    Vec2 size{0.7f};
    bool square = false;
    float strength = 0.4f;
    /// The height of the ground in the world.
    float ground = 0;

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;
};

}  // namespace fizzwick
