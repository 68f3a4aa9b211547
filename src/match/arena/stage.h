#pragma once

// The surroundings of the grid, which fit themselves to an arena of any size.

#include "engine/scene.h"

namespace fizzwick {

/// Stands off from the arena's edge by its own position. `side` is the place on that edge, from -1 to 1 along X and Z.
class StageAnchor : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once, with the arena's width and depth.
    virtual void Fit(Vec2 cells);

private:
    Vec2 side_{0};
    /// Further out, towards its side.
    float outward_ = 0;
};

/// A box that grows with the arena: it is `size`, plus `span` times the arena's width and depth.
class StagePart : public StageAnchor {
public:
    void Describe(Fields& fields) override;
    void Fit(Vec2 cells) override;

private:
    Vec3 size_{0};
    Vec2 span_{0};
    float bevel_ = 0.16f;
};

/// The root of a map scene. It gives the size of the match's grid to the anchors below it, and to those virtual
/// cameras that fit something into the picture.
class ArenaStage : public Component {
    void OnCreate() override;
};

/// Lets the picture on its node's mesh drift, as lava and water do.
class TextureScroll : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Vec2 speed_{0};
};

}  // namespace fizzwick
