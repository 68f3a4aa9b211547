#pragma once

#include <memory>

#include "base/lifetime.h"
#include "engine/render/bitmap.h"

namespace fizzwick {

class App;

/// What the last frame that was drawn cost: `app.Get<FrameStats>()`.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Spent on planning the frame and handing it to GL.
    double cpuMilliseconds = 0;
    /// Spent waiting for GL to finish it. As the waiting slows the game, it is only done while `measureGpu` is on.
    double gpuMilliseconds = 0;
    bool measureGpu = false;
};

/// Draws an App's frames: the cameras' pictures, then the UI. It owns every GL object, so it must go before its App
/// does. Making one starts the host's GL, and throws if there is none.
class Renderer : public Owner {
public:
    explicit Renderer(App& app);
    ~Renderer();

    void DrawToWindow(int width, int height);
    Bitmap Capture(int width, int height);

private:
    struct Painters;

    App& app_;
    std::unique_ptr<Painters> painters_;
};

}  // namespace fizzwick
