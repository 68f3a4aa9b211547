#pragma once

#include <vector>

#include "engine/scene.h"
#include "simulation/grid/point.h"

namespace fizzwick {

class MeshRenderer;

/// Makes the cells that sudden death or the zone will take next flash red. It sits beside the GridView.
class WipeWarning : public Component {
    void Update() override;
    void Mark(const std::vector<Simulation::Point>& cells);

    std::vector<Simulation::Point> cells_;
    std::vector<Ref<MeshRenderer>> renderers_;
};

}  // namespace fizzwick
