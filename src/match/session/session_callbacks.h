#pragma once

#include <string>

#include "engine/scene.h"

namespace fizzwick {

class MatchGame;

namespace Simulation {
class Frame;
}

/// Base of the components that follow a session's life. The hooks are called while the component is enabled, so an
/// override of OnEnable calls this one.
class SessionCallbacks : public Component {
protected:
    void OnEnable() override;

    /// One of these two opens every session. Its map scene is not loaded yet, and no tick runs until it is.
    virtual void OnGameStart(MatchGame&) {}
    virtual void OnGameStartFromSnapshot(MatchGame&, int /*frameNumber*/) {}

    /// The scene's components and the entities' views have started. No event has been delivered yet.
    virtual void OnSceneLoadDone(MatchGame&) {}

    /// After every tick, verified or predicted.
    virtual void OnSimulateFinished(MatchGame&, const Simulation::Frame&) {}

    /// Once a frame, after the views have been placed.
    virtual void OnUpdateView(MatchGame&) {}

    /// At the end of the frame of the shutdown, if the session had started. Its frames and its scene are still there.
    virtual void OnGameDestroyed(MatchGame&) {}

    /// The session could not start or go on, and has been shut down.
    virtual void OnGameFailed(const std::string& /*reason*/) {}

private:
    friend class SessionRunner;

    struct Hooks {
        Signal<MatchGame&> gameStart;
        Signal<MatchGame&, int> gameStartFromSnapshot;
        Signal<MatchGame&> sceneLoadDone;
        Signal<MatchGame&, const Simulation::Frame&> simulateFinished;
        Signal<MatchGame&> updateView;
        Signal<MatchGame&> gameDestroyed;
        Signal<const std::string&> gameFailed;
    };
};

}  // namespace fizzwick
