#pragma once

#include "engine/animation.h"
#include "engine/scene.h"
#include "simulation/grid/point.h"

namespace fizzwick {

/// One of a dead robot's power-ups, hopping from cell to cell until it has landed.
class DropAnimSphere : public Component {
public:
    void Describe(Fields& fields) override;

    /// `id` is its slot among the frame's dropped items.
    void Setup(Simulation::Point next, int id);

private:
    void Update() override;

    /// Half its height, over one hop.
    Curve curve_;

    int itemID_ = 0;
    Simulation::Point savedPoint_;
    Vec3 startPos_{0};
    bool setup_ = false;
};

}  // namespace fizzwick
