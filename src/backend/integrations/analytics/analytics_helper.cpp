/*
 * Reads how the running match stands for the first local player, in the form that the match events
 * report. The constructor subscribes EarlyLeave to the early-leave signal, and EarlyLeave sends a
 * quit event built from GetMachEndData. Both start at PlayedGame, which yields null when there is
 * no match or no local player.
 */
#include "backend/integrations/analytics/analytics_helper.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"

namespace fizzwick {
namespace {

/// Null where nobody plays on this device.
const MatchGame* PlayedGame() {
    const MatchGame* game = RunningGame();
    return game && !game->LocalPlayers().empty() ? game : nullptr;
}

// Calling an empty std::function throws, so a figure that nobody has set counts as 0.
int Tally(const std::function<int()>& figure) {
    return figure ? figure() : 0;
}

/// Each robot that went out earlier is a place gained.
int PlaceOf(const Simulation::Frame& frame, PlayerRef player) {
    const Simulation::PlayerScoreContainer& scores = frame.Global().ScoreContainer;
    // Of four robots that lasted 100, 200, 300 and 400 frames, the third starts at 4, loses one
    // for each of the first two and is placed 2. Equal times take nothing off, so the player's own
    // robot does not count.
    int place = frame.GetPlayerCount();
    for (const Simulation::VuzoraVad& robot : frame.GetAllVeriziVod()) {
        if (scores.Data(robot.Player()).SurvivedFrames < scores.Data(player).SurvivedFrames) --place;
    }
    return place;
}

}  // namespace

AnalyticsHelper::AnalyticsHelper() {
    Events::Instance()->OnEarlyLeave.Subscribe(this, &AnalyticsHelper::EarlyLeave);
}

std::optional<MatchEndData> AnalyticsHelper::GetMachEndData() {
    const MatchGame* game = PlayedGame();
    if (!game) return std::nullopt;
    const PlayerRef player = game->LocalPlayers().front();
    const MatchTallies& tallies = AppState<MatchTallies>();
    return MatchEndData{.Map = game->MapScene(),
                        .Rank = PlaceOf(game->Current(), player),
                        .Kills = game->Current().Global().ScoreContainer.Data(player).KillCount,
                        .BombsPlaced = Tally(tallies.bombsPlaced),
                        .AbilitiesUsed = Tally(tallies.abilitiesUsed)};
}

void AnalyticsHelper::EarlyLeave() {
    const MatchGame* game = PlayedGame();
    const Simulation::RuntimePlayer* record =
        game ? game->Current().GetPlayerData(game->LocalPlayers().front()) : nullptr;
    // Nothing is reported for a spectator or for a player without a record.
    if (!record || record->Spectator) return;
    if (const auto data = GetMachEndData()) AnalyticsEventManager::Instance()->SendEvent(MatchQuitEvent(*data));
}

}  // namespace fizzwick
