#pragma once

#include <vector>

#include "engine/render/frame/shot.h"

namespace fizzwick {

class App;
class Camera;

/// Works out what a frame draws, without GL: `app.Get<FramePlanner>().Plan(size)`.
class FramePlanner {
public:
    explicit FramePlanner(App& app) : app_(app) {}

    /// In the order of drawing: first into textures, then the screen from the bottom up. Whatever the cameras, the
    /// shots cover the whole screen.
    std::vector<Shot> Plan(glm::ivec2 screenSize);

    /// Takes the camera's view of the scene as it is now, to be drawn into `texture` with the next frame.
    void PlanOnce(const Camera& camera, const Texture& texture);

private:
    Shot PlanShot(const Camera& camera, const Texture& target, const Rect& viewport);

    App& app_;
    std::vector<Shot> waiting_;
};

}  // namespace fizzwick
