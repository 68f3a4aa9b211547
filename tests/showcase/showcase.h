#pragma once

#include <string_view>

#include "engine/host/headless_host.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace fizzwick {

/// An engine that can load the toy scenes in this folder, for rendering's tests and benchmarks.
class Showcase {
public:
    Showcase();

    /// A podium with two robots, a bomb and every kind of shape.
    Node& LoadStage();
    /// An arena in mid-match, with four robots or more. The camera shows the 13 x 11 cells in its middle.
    Node& LoadArena(int robots = 4, glm::ivec2 cells = {13, 11});

    void Step(int frames);

    HeadlessHost host;
    App app{host};
};

}  // namespace fizzwick
