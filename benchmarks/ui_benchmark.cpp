/*
 * Times a UI frame of a large menu page in three situations: nothing changes, one label changes
 * its text, and the renderer draws the page. Each benchmark builds its own Page, whose constructor
 * loads the scene text and runs a first frame, so that the timed loop starts on a page already
 * laid out. The first two go through Measure, which reports how many widgets were laid out and
 * texts shaped per iteration; the last steps no app in its loop and times the renderer alone.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/headless_host.h"
#include "engine/render/renderer.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace fizzwick {
namespace {

constexpr Vec2 kScreen{1280, 720};

/// A page with a list of 100 rows: some 600 widgets.
struct Page {
    Page() {
        InstallEngine(app);
        root = &LoadNode(R"(
            <Canvas name="Page">
              <Backdrop name="Backdrop"/>
              <Column name="Body" margin="32" gap="16">
                <Label name="Title" style="title" text="Ranking"/>
                <ScrollView name="List" grow="1">
                  <Column name="Content" gap="8">
                    <Repeat count="100">
                      <Button name="Row${i}" style="row" layout="Row" padding="16 8" gap="16">
                        <Image name="Robot" sprite="common/robot" height="40"/>
                        <Label name="Name" text="Player number ${i}" grow="1"/>
                        <Use template="templates/ui/amount" text="${i}00" color="night"/>
                      </Button>
                    </Repeat>
                  </Column>
                </ScrollView>
                <Button name="Play" style="action" icon="play_arrow" text="Play" alignSelf="End"/>
              </Column>
            </Canvas>)");
        Frame();
    }

    void Frame() {
        app.Step(1.0f / 60);
        // DoNotOptimize keeps the compiler from dropping the draw list, which nothing else here
        // reads.
        benchmark::DoNotOptimize(Ui::Current().BuildDrawList(kScreen).indices.data());
    }

    /// Runs the benchmark's loop, and reports the widgets laid out and the texts shaped in each frame.
    void Measure(benchmark::State& state, const std::function<void()>& change) {
        // Both counts keep rising, the first frame's work included, so they are read before the
        // loop and subtracted after it. If 200 iterations raise the shape count by 200,
        // kAvgIterations reports 1.
        const int layouts = Ui::Current().LayoutCount();
        const int shapes = app.Get<Fonts>().ShapeCount();
        for ([[maybe_unused]] auto frame : state) {
            change();
            Frame();
        }
        const auto perFrame = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
        state.counters["laid_out"] = perFrame(Ui::Current().LayoutCount() - layouts);
        state.counters["shaped"] = perFrame(app.Get<Fonts>().ShapeCount() - shapes);
    }

    // The order matters: the app is built on the host, and members are destroyed in reverse, so
    // root goes before the app and the app before the host.
    HeadlessHost host;
    App app{host};
    Ref<Node> root;
};

/// A frame and its draw list. Both counters must read 0.
void IdleMenu(benchmark::State& state) {
    Page().Measure(state, [] {});
}
BENCHMARK(IdleMenu)->Unit(benchmark::kMicrosecond);

void MenuWithACountdown(benchmark::State& state) {
    Page page;
    const Ref<Label> title = page.root->FindBelow("Title")->Get<Label>();
    int seconds = 0;
    // The text differs from that of the frame before even at the wrap: 599 is followed by 600 %
    // 600, which is 0.
    page.Measure(state, [&] { title->SetText(std::to_string(++seconds % 600)); });
}
BENCHMARK(MenuWithACountdown)->Unit(benchmark::kMicrosecond);

/// With GL, until the last pixel is there.
void DrawMenu(benchmark::State& state) {
    Page page;
    Renderer renderer(page.app);
    FrameStats& stats = page.app.Get<FrameStats>();
    stats.measureGpu = true;
    for ([[maybe_unused]] auto frame : state) renderer.DrawToWindow(kScreen.x, kScreen.y);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
// Waiting for the GPU costs this thread little CPU time, so wall-clock time decides the number of
// iterations, and the CPU column covers the whole process.
BENCHMARK(DrawMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace fizzwick
