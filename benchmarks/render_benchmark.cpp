#include <benchmark/benchmark.h>

#include "engine/render/frame/frame_planner.h"
#include "engine/render/renderer.h"
#include "engine/video/video_codec.h"
#include "showcase/showcase.h"

namespace fizzwick {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The first argument is the quality level; the second the number of robots, of which 50 get a large arena.
void Prepare(Showcase& showcase, const benchmark::State& state) {
    showcase.app.Get<RenderQuality>().SetLevel(static_cast<int>(state.range(0)));
    const int robots = static_cast<int>(state.range(1));
    showcase.LoadArena(robots, robots < 50 ? glm::ivec2(13, 11) : glm::ivec2(51));
    showcase.Step(30);
}

/// One frame's update and draw lists, without GL.
void RenderPlanFrame(benchmark::State& state) {
    Showcase showcase;
    Prepare(showcase, state);
    std::vector<Shot> shots;
    for ([[maybe_unused]] auto frame : state) {
        showcase.Step(1);
        shots = showcase.app.Get<FramePlanner>().Plan({kWidth, kHeight});
    }
    state.counters["calls"] = shots.back().DrawCalls();
    state.counters["triangles"] = shots.back().Triangles();
}
BENCHMARK(RenderPlanFrame)
    ->ArgNames({"level", "robots"})
    ->ArgsProduct({{0, 2}, {8, 50}})
    ->Unit(benchmark::kMillisecond);

/// A whole frame at 720p, until GL has finished it. The CPU time counts a software renderer's threads too.
void RenderDrawFrame(benchmark::State& state) {
    Showcase showcase;
    Prepare(showcase, state);
    Renderer renderer(showcase.app);
    FrameStats& stats = showcase.app.Get<FrameStats>();
    stats.measureGpu = true;
    renderer.DrawToWindow(kWidth, kHeight);
    for ([[maybe_unused]] auto frame : state) {
        showcase.Step(1);
        renderer.DrawToWindow(kWidth, kHeight);
    }
    state.counters["calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(RenderDrawFrame)
    ->ArgNames({"level", "robots"})
    ->ArgsProduct({{0, 1, 2, 3}, {4}})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The trailer's pictures one after another, as the start screen plays them: each is decoded and turned into RGB.
void TrailerDecode(benchmark::State& state) {
    VideoDecoder video(AssetPath("video/trailer.ogv"));
    int frame = 0;
    for ([[maybe_unused]] auto picture : state) {
        benchmark::DoNotOptimize(video.Frame(frame));
        frame = (frame + 1) % video.FrameCount();
    }
    const Bitmap first = video.Frame(0);
    state.counters["width"] = first.Width();
    state.counters["height"] = first.Height();
}
BENCHMARK(TrailerDecode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fizzwick
