/*
 * Answers questions about the running match, which is looked up anew through the function in the
 * app state on every call.
 */
#include "framework/session/match_game.h"

#include "engine/scene.h"
#include "simulation/assets/map_preset.h"

namespace fizzwick {

const std::string& MatchGame::MapScene() const {
    const auto* map = Verified().Assets().Find<Simulation::MapAsset>(RuntimeConfig().Map);
    if (!map) throw Error("there is no map \"{}\"", RuntimeConfig().Map);
    return map->Scene;
}

// Asks for the first local player only, even if several play on this machine.
const Simulation::VuzoraVad* MatchGame::FirstLocalRobot() const {
    return LocalPlayers().empty() ? nullptr : Current().FindBomberOf(LocalPlayers().front());
}

MatchGame* RunningGame() {
    const RunningGameSource& source = AppState<RunningGameSource>();
    // The function is empty until a match fills it in, and calling an empty std::function would
    // throw.
    return source.find ? source.find() : nullptr;
}

const Simulation::Frame& CurrentFrame() {
    const MatchGame* game = RunningGame();
    if (!game) throw Error("no match is running");
    return game->Current();
}

bool IsLocalPlayer(PlayerRef player) {
    const MatchGame* game = RunningGame();
    return game && game->IsLocalPlayer(player);
}

bool IsReplayRunning() {
    const MatchGame* game = RunningGame();
    return game && game->IsReplay();
}

}  // namespace fizzwick
