/*
 * Times a frame step for a crowd of animated robots, including the switching of their states. The
 * gaits go to a temporary file, one robot that refers to it is loaded, and the rest are
 * instantiated from that one before timing starts.
 */
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/host/headless_host.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace fizzwick {
namespace {

// The node names here must match those in `kRobot`, and "running" the name passed to `SetBool`.
constexpr std::string_view kGaits = R"(
    <Animator>
      <Bool name="running"/>
      <State name="Idle" length="2" loop="true">
        <Keys node="Body" move.y="0; 0.02; 0"/> <Keys node="Head" turn.z="-2; 2; -2"/>
        <To state="Run" when="running"/>
      </State>
      <State name="Run" length="0.4" loop="true">
        <Keys node="Body" move.y="0; 0.1; 0; 0.1; 0" turn.z="-6; 6; -6" stretch="1; 0.9 1.1 0.9; 1"/>
        <Keys node="Head" turn.z="4; -4; 4"/>
        <Keys node="LeftArm" turn.x="-40; 40; -40"/> <Keys node="RightArm" turn.x="40; -40; 40"/>
        <Keys node="LeftLeg" turn.x="40; -40; 40"/> <Keys node="RightLeg" turn.x="-40; 40; -40"/>
        <To state="Idle" when="!running"/>
      </State>
    </Animator>)";

// The braces take the path of the gaits; `fmt::format` would read any other single brace as a
// field too.
constexpr std::string_view kRobot = R"(
    <Animator name="Robot" states="{}">
      <Node name="Body">
        <Node name="Head"/> <Node name="LeftArm"/> <Node name="RightArm"/> <Node name="LeftLeg"/> <Node name="RightLeg"/>
      </Node>
    </Animator>)";

/// One frame of a crowd of robots that run, and now and then stop.
void AnimateRobots(benchmark::State& state) {
    TempFolder folder;
    ReplaceFile(folder / "gaits.xml", kGaits);
    HeadlessHost host;
    App app(host);
    InstallAnimation(app);
    // The path goes in without the ".xml" that the file was written with.
    std::vector robots{LoadNode(fmt::format(kRobot, (folder / "gaits").string())).Get<Animator>()};
    while (std::ssize(robots) < state.range(0)) robots.push_back(Instantiate(robots.front()));

    for ([[maybe_unused]] auto frame : state) {
        int64_t beat = Time::FrameCount();
        // Robots are 7 beats apart, so they don't all switch together. Remainders 16 to 89 run, 74
        // of 90: at frame count 0, the first two (7, 14) idle and the third (21) runs.
        for (const Ref<Animator>& robot : robots) robot->SetBool("running", (beat += 7) % 90 > 15);
        app.Step(1.0f / 60);
    }
}
BENCHMARK(AnimateRobots)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fizzwick
