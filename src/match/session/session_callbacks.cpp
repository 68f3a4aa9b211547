/*
 * Ties a component's hook methods to the one set of signals that SessionRunner raises, so a
 * component only has to override a hook and be enabled, without knowing the runner.
 */
#include "match/session/session_callbacks.h"

#include "framework/session/match_game.h"

namespace fizzwick {

void SessionCallbacks::OnEnable() {
    Hooks& hooks = AppState<Hooks>();
    Listen(hooks.gameStart, &SessionCallbacks::OnGameStart);
    Listen(hooks.gameStartFromSnapshot, &SessionCallbacks::OnGameStartFromSnapshot);
    Listen(hooks.sceneLoadDone, &SessionCallbacks::OnSceneLoadDone);
    Listen(hooks.simulateFinished, &SessionCallbacks::OnSimulateFinished);
    Listen(hooks.updateView, &SessionCallbacks::OnUpdateView);
    Listen(hooks.gameDestroyed, &SessionCallbacks::OnGameDestroyed);
    Listen(hooks.gameFailed, &SessionCallbacks::OnGameFailed);
}

}  // namespace fizzwick
