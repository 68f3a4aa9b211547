/*
 * Runs a frame from plan to pixels: the planned shots go to the compositor, the overlay is painted
 * on top, and the costs are written to the App's stats. The window and captures share that path
 * and differ only in the framebuffer that stands for the screen. GL must be current before the
 * painters are made, used or destroyed.
 */
#include "engine/render/renderer.h"

#include <chrono>

#include <epoxy/gl.h>

#include "base/text.h"
#include "engine/host/host.h"
#include "engine/render/frame/frame_planner.h"
#include "engine/render/gl/compositor.h"
#include "engine/render/shader_collection.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

template <class Work>
double MillisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool DrawsInSoftware() {
    // GL gives null here when no context is current, hence the check before the name is searched.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

}  // namespace

// Members are built in the order declared and destroyed in reverse. The compositor refers to
// `gpu`, so it must come after it, and the overlay goes before both.
struct Renderer::Painters {
    explicit Painters(App& app) : app(app), overlay(MakeOverlay(app)) {}

    static std::unique_ptr<Overlay> MakeOverlay(App& app) {
        const OverlayMaker& maker = app.Get<OverlayMaker>();
        return maker.make ? maker.make(app) : nullptr;
    }

    /// `screen` stands in for the window, if there is one.
    void Draw(const gl::Framebuffer* screen, int width, int height) {
        FrameStats& stats = app.Get<FrameStats>();
        stats.cpuMilliseconds = MillisecondsFor([&] {
            // What goes into a texture may be shown on the page that covers the rest.
            const bool covered = overlay && overlay->CoversTheScreen();
            for (const Shot& shot : app.Get<FramePlanner>().Plan({width, height})) {
                if (!covered || shot.target) compositor.Draw(shot, screen, height);
            }
            // A shot into a texture leaves the screen unbound, and under a covering page none for the screen follows.
            screen ? screen->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            if (overlay) overlay->Paint(gpu, width, height);
        });
        // `glFinish` blocks until GL has done all it was given, so this is the time left after the
        // CPU's share, not the GPU's whole work.
        stats.gpuMilliseconds = stats.measureGpu ? MillisecondsFor([] { glFinish(); }) : 0;

        compositor.EndFrame();
        // Taken after the overlay is painted, so the counts cover the whole frame.
        const Gpu::Counts counts = gpu.EndFrame();
        stats.drawCalls = counts.drawCalls;
        stats.triangles = counts.triangles;
    }

    App& app;
    Gpu gpu;
    Compositor compositor{gpu};
    std::unique_ptr<Overlay> overlay;
    const bool inSoftware = DrawsInSoftware();
};

Renderer::Renderer(App& app) : app_(app) {
    // The painters create GL objects and ask for the GL renderer's name as they are built, so the
    // context comes first.
    app.GetHost().UseGl();
    painters_ = std::make_unique<Painters>(app);

    const auto warmUp = [this](int level) { painters_->compositor.WarmUp(app_.Get<RenderQuality>().Pipeline(level)); };
    auto& requests = app.Get<ShaderCollection::Requests>();
    requests.OnRequested.Subscribe(this, warmUp);
    // Catches up on levels asked for before this renderer existed. Later ones arrive through the
    // subscription.
    for (int level = 0; level < RenderQuality::kLevels; ++level) {
        if (requests.levels[static_cast<std::size_t>(level)]) warmUp(level);
    }
}

Renderer::~Renderer() {
    // `painters_` is destroyed after this body has run, and its GL objects need the context to be
    // current then.
    app_.GetHost().UseGl();
}

// A window without area draws nothing. In software only the default level is lowered, so one
// chosen through `SetLevel` still holds.
void Renderer::DrawToWindow(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Only Low is playable without a GPU.
    if (painters_->inSoftware) app_.Get<RenderQuality>().SetDefaultLevel(0);
    painters_->Draw(nullptr, width, height);
}

Bitmap Renderer::Capture(int width, int height) {
    app_.MakeCurrent();
    app_.GetHost().UseGl();
    gl::Framebuffer screen(width, height);
    screen.AddStorage(gl::Format::Rgba8);
    painters_->Draw(&screen, width, height);

    Bitmap picture = screen.Read();
    // GL reads rows from the bottom up.
    picture.FlipVertically();
    // Blending can leave partial alpha behind, which would make the saved picture see-through.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace fizzwick
