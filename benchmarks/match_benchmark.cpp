// A real match of bots, in the whole game. The first argument is the number of robots, the second the quality level;
// the intro's only argument is the level.

#include <benchmark/benchmark.h>

#include "base/lifetime.h"
#include "drive/driver.h"
#include "engine/render/frame/frame_planner.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/session/match_game.h"

namespace fizzwick {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};
/// Ten seconds, early enough in the round for the arena to be full.
constexpr int kFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;
/// Two seconds, within the large island's intro.
constexpr int kIntroFrames = 120;

App& BeginRound(Driver& game, const benchmark::State& state) {
    using Simulation::GameMode;
    switch (state.range(0)) {
        case 4: game.StartMatch("workshop", GameMode::Brawl); break;
        case 8: game.StartMatch("warehouse", GameMode::Rumble); break;
        default: game.StartMatch("scrap-island", GameMode::BattleRoyale);
    }
    game.GetApp().Get<RenderQuality>().SetLevel(static_cast<int>(state.range(1)));
    game.AwaitRound();
    game.Run(1);
    return game.GetApp();
}

void KeepPeak(benchmark::State& state, const char* name, int value) {
    state.counters[name] = std::max<double>(state.counters[name], value);
}

/// The tick, the update, the layout and the scene's draw lists, without GL. The counters are those of the worst frame.
void MatchPlanFrame(benchmark::State& state) {
    Driver game;
    App& app = BeginRound(game, state);
    for ([[maybe_unused]] auto frame : state) {
        app.Step(kFrameSeconds);
        const std::vector<Shot> shots = app.Get<FramePlanner>().Plan(kScreen);
        KeepPeak(state, "calls", shots.back().DrawCalls());
        KeepPeak(state, "triangles", shots.back().Triangles());
    }
}
BENCHMARK(MatchPlanFrame)
    ->ArgNames({"robots", "level"})
    ->ArgsProduct({{4, 8, 50}, {0, 2}})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

/// Steps and draws a frame at 720p for each of the state's iterations, until GL has finished it, keeping the most
/// draw calls and triangles that a frame took.
void DrawFrames(benchmark::State& state, App& app) {
    Renderer renderer(app);
    FrameStats& stats = app.Get<FrameStats>();
    stats.measureGpu = true;
    renderer.DrawToWindow(kScreen.x, kScreen.y);
    for ([[maybe_unused]] auto frame : state) {
        app.Step(kFrameSeconds);
        renderer.DrawToWindow(kScreen.x, kScreen.y);
        KeepPeak(state, "calls", stats.drawCalls);
        KeepPeak(state, "triangles", stats.triangles);
    }
}

/// A whole frame at 720p with its HUD, until GL has finished it. The CPU time counts a software renderer's threads too.
void MatchDrawFrame(benchmark::State& state) {
    Driver game;
    App& app = BeginRound(game, state);
    DrawFrames(state, app);
}
BENCHMARK(MatchDrawFrame)
    ->ArgNames({"robots", "level"})
    ->ArgsProduct({{4, 8, 50}, {0}})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The large island's intro, from its scene's loading to the start of the round, drawn as `MatchDrawFrame` draws.
void MatchDrawIntro(benchmark::State& state) {
    Driver game;
    game.StartMatch("scrap-island", Simulation::GameMode::BattleRoyale);
    App& app = game.GetApp();
    app.Get<RenderQuality>().SetLevel(static_cast<int>(state.range(0)));
    const Lifetime listening;
    bool roundStarted = false;
    SimulationEvent<Simulation::EventRoundStarted>().Subscribe(&listening, [&] { roundStarted = true; });
    DrawFrames(state, app);
    if (roundStarted) state.SkipWithError("the round began before the intro's frames were drawn");
}
BENCHMARK(MatchDrawIntro)
    ->ArgName("level")
    ->Arg(0)
    ->Iterations(kIntroFrames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace fizzwick
