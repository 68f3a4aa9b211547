/*
 * Collects ranking points for a group of players and converts points to tiers. GetRanks awaits one
 * ReadPoints at a time, the others first and the own player last, then calls back once with
 * everything.
 */
#include "backend/player_data_gatherer.h"

#include <fmt/ranges.h>

#include "backend/play_fab_manager.h"

namespace fizzwick {
namespace {

Routine ReadPoints(std::string playerId, int* points) {
    // Both callbacks are registered with this object and write to answer by reference, which lives
    // in this coroutine.
    const Lifetime waiting;
    std::optional<int> answer;
    PlayFabManager::Instance()->GetRankingPointsFromPlayer(playerId, {&waiting, [&](int value) { answer = value; }},
                                                           {&waiting, [&] { answer = 0; }});
    // Either callback fills answer, so a failed read ends the wait with 0 instead of holding up
    // GetRanks.
    co_await Until([&] { return answer.has_value(); });
    *points = answer.value_or(0);
    LogInfo("Doing {} for {}", *points, playerId.empty() ? "own player" : playerId);
}

}  // namespace

Routine PlayerDataGatherer::GetRanks(std::vector<std::string> otherPlayers,
                                     Callback<const std::vector<int>&, int> callback) {
    LogInfo("Getting player ranks, ohter playeres: {}", fmt::format("{}", fmt::join(otherPlayers, ", ")));
    // Sized up front and never resized, so the element pointers handed to ReadPoints stay valid
    // while it is suspended.
    std::vector<int> points(otherPlayers.size());
    for (size_t i = 0; i < otherPlayers.size(); ++i) co_await ReadPoints(otherPlayers[i], &points[i]);
    int ownPoints = 0;
    co_await ReadPoints("", &ownPoints);
    LogInfo("return");
    callback(points, ownPoints);
}

std::vector<int> PlayerDataGatherer::rankingPointsToRanks(std::vector<int> rankingPoints) {
    const services::RankingPointsRewards& ranking = PlayFabManager::Instance()->Data.RankingPointsRewards;
    for (int& points : rankingPoints) points = ranking.TierOf(points);
    return rankingPoints;
}

}  // namespace fizzwick
