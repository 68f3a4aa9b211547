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
    /// A 13 x 11 arena with four robots and a blast.
    Node& LoadArena();
    /// An arena of `side` x `side` cells with `robots` more near its middle, where the camera is.
    Node& LoadCrowd(int side, int robots);

    void Step(int frames);

    HeadlessHost host;
    App app{host};

private:
    Node& LoadWithGrid(int halfWidth, int halfDepth);
};

}  // namespace fizzwick
