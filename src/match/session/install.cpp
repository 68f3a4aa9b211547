/*
 * Registers the components of a match session and fills the hooks through which other code reaches
 * the running game, the local players and the progress of the map.
 */
#include "match/session/install.h"

#include "engine/scene.h"
#include "framework/overlays/loading_screen_controller.h"
#include "match/session/custom_callbacks.h"
#include "match/session/entity_view_registry.h"
#include "match/session/frame_setup.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"

namespace fizzwick {

void InstallMatchSession(App& app) {
    app.Components()
        .Add<SessionRunner, EntityViewRegistry, EntityView, CustomCallbacks, LocalRuntimePlayerManager, FrameSetup>();
    // The runner is looked up at each call, not captured, so the answer is null while there is
    // none.
    app.Get<RunningGameSource>().find = [] {
        const Ref<SessionRunner> runner = SessionRunner::Default();
        return runner ? runner->Game() : nullptr;
    };
    LocalPlayers::Provide(app, [] { return LocalRuntimePlayerManager::Instance().Get(); });
    app.Get<MapLoading>().progress = &SessionRunner::MapLoadProgress;
}

}  // namespace fizzwick
