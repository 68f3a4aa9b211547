/*
 * Registers the debug components and hooks streamer mode into the match flow. InstallDebugTools
 * fills the component registry, runs the reconnect and invite installers, and provides a
 * StreamerMode whose OnMatchShown forwards to the DebugStuffView panel. The build type decides
 * only whether the debug asset folder is added.
 */
#include "debug/install.h"

#include "base/files.h"
#include "debug/cheats_view.h"
#include "debug/debug_play.h"
#include "debug/debug_stuff_view.h"
#include "debug/fps_counter.h"
#include "debug/invites/install.h"
#include "debug/reconnect/install.h"
#include "debug/runtime_inspector.h"
#include "debug/test_scenes/animation_cinema.h"
#include "debug/test_scenes/dynamic_resolution_test.h"
#include "debug/test_scenes/explosion_benchmark.h"
#include "debug/test_scenes/test_components.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "match/hud/streamer_mode.h"

namespace fizzwick {
namespace {

/// Only while the panel is on its layer, which a development build alone has.
class PanelStreamerMode final : public StreamerMode {
public:
    void OnMatchShown(bool inMatch) override {
        // Acts only when the stored preference is 1 and the panel's layer exists; otherwise the
        // sound effects stay as they are.
        if (Preferences::Current().GetInt(DebugStuffView::kStreamerModeKey) != 1 || !HasLayer(Layer::DebugStuff))
            return;
        if (const Ref<DebugStuffView> panel = GetView<DebugStuffView>(Layer::DebugStuff)) {
            // Entering a match brings the sounds back, and leaving it mutes them again, because
            // streamer mode is still on in the menus.
            inMatch ? panel->EnableSounds() : panel->DisableSounds();
        }
    }
};

}  // namespace

void InstallDebugTools(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<DebugStuffView, RuntimeInspector, FpsCounter, CheatsView, Cheats, DevelopmentOnly>();
    components.Add<DebugplayManager, LocalDebugRunner, FrameDumper>();
    components.Add<DynamicResolutionTest, ExplosionBenchmark, AnimationCinema, HFSMDebugComponent, FSMDebugger,
                   SkinnedMeshUpdater, TournamentNameTest, PlayerGathererTester, DisableCheck, OpenFacebookSdkTest,
                   SpindrelName, OnEnableDebug>();
    if (app.GetHost().IsDevelopmentBuild()) app.Get<SceneFiles>().AddFolder(AssetPath("debug"));
    InstallReconnectHarness(app);
    InstallDebugInvites(app);
    app.Provide<StreamerMode>(std::make_shared<PanelStreamerMode>());
}

}  // namespace fizzwick
