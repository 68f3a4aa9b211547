#pragma once

// The running match as views and screens see it. They read its frames and hear its events; they never change it.
//
//     Listen(SimulationEvent<Simulation::EventBombPlaced>(), &GridView::OnBombPlaced);
//     if (const MatchGame* game = RunningGame()) Show(game->Current().Global().RoundCount);

#include <functional>

#include "engine/scene.h"
#include "lockstep/session/session.h"
#include "simulation/frame.h"

namespace fizzwick {

using lockstep::PlayerRef;
using lockstep::SessionMode;

/// A session of this game.
class MatchGame : public lockstep::Session {
public:
    using Session::Session;

    /// The frame to show. In an event's handler it is the frame of that event.
    const Simulation::Frame& Current() const { return CurrentFrame<Simulation::Frame>(); }
    const Simulation::Frame& Verified() const { return VerifiedFrame<Simulation::Frame>(); }
    const Simulation::RuntimeConfig& RuntimeConfig() const { return Verified().RuntimeConfig(); }

    /// The name of the scene that shows the arena. Throws Error for a map that this game does not have.
    const std::string& MapScene() const;

    /// In the current frame. Null in a replay and for a spectator.
    const Simulation::VuzoraVad* FirstLocalRobot() const;
};

/// Null outside a match. It lasts from the start hook until the destroy hook has run and the map scene is gone.
MatchGame* RunningGame();

/// Where RunningGame() looks. The match fills it in when it is installed, with the game of the session that it runs.
struct RunningGameSource {
    std::function<MatchGame*()> find;
};

/// The running game's. Throws Error outside a match.
const Simulation::Frame& CurrentFrame();

/// Both are false outside a match.
bool IsLocalPlayer(PlayerRef player);
bool IsReplayRunning();

/// The handler list of one type of event, for all matches to come.
template <lockstep::EventType T>
Signal<const T&>& SimulationEvent() {
    return AppState<lockstep::EventHandlers>().OnRaised<T>();
}

}  // namespace fizzwick
