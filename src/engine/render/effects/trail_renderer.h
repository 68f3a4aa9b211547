#pragma once

#include <deque>

#include "engine/render/drawables/drawable.h"

namespace fizzwick {

/// A ribbon along the way that its node has come, thinning and fading with age. Switching it off clears it.
class TrailRenderer : public Drawable {
public:
    /// How long each piece lasts.
    float seconds = 0.35f;
    float width = 0.2f;
    Color color;
    Color endColor{1, 1, 1, 0};
    float additive = 1;

    void Clear() { points_.clear(); }

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;
    void Advance(float elapsed);

protected:
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    /// Newest first.
    std::deque<Point> points_;
};

}  // namespace fizzwick
