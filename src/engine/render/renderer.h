#pragma once

#include <functional>
#include <memory>

#include "base/lifetime.h"
#include "engine/render/bitmap.h"

namespace fizzwick {

class App;
class Gpu;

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

/// What is drawn over the cameras' pictures: the UI. It holds GL objects, so it lives inside the GL context.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Whether it hides the whole screen, so that the cameras' pictures behind it need not be drawn.
    virtual bool CoversTheScreen() = 0;
    /// Over the bound framebuffer.
    virtual void Paint(Gpu& gpu, int width, int height) = 0;
};

/// How a renderer makes its App's overlay: `app.Get<OverlayMaker>()`, which the UI fills in as it is installed.
struct OverlayMaker {
    std::function<std::unique_ptr<Overlay>(App&)> make;
};

/// Draws an App's frames: the cameras' pictures, then the overlay. It owns every GL object, so it must go before its
/// App does. Making one starts the host's GL, and throws if there is none.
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
