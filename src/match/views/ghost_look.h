#pragma once

#include <utility>
#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class MeshRenderer;

/// Makes a robot's parts see-through, and solid again.
class GhostLook {
public:
    void Fade(const Node& model, float alpha);
    void Restore();

private:
    /// The parts that are faded, with the materials that they had.
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Material>>> solid_;
};

}  // namespace fizzwick
