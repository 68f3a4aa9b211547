#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

/// Sits on the VirtualCamera of a backdrop that shares the screen with a list. It slides the camera sideways until the
/// backdrop's origin appears at a fixed share of the screen's width, whatever the window's shape. Where the screen is
/// too narrow for what stands beside the origin, it steps back along its line of sight until that fits as well.
class StageBesideList : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Update(); }
    void Update() override;

    /// 0 is the left edge, and 1 the right.
    float across_ = 0.75f;
    /// Unless zero: the farthest point from the origin, in its parent's space, that stays on screen.
    Vec3 keep_{0};
    /// The share of the screen's width that stays free between that point and the edge.
    float keepMargin_ = 0.02f;
    std::optional<Vec3> home_;
};

}  // namespace fizzwick
