// Single entries of the leaderboards. The screens that list them ask for themselves.

#include "backend/play_fab_manager.h"

namespace fizzwick {
namespace {

using services::GetLeaderboardAroundPlayer;
using services::GetLeaderboardResult;
using services::PlayerLeaderboardEntry;

// Fetches one leaderboard row at a time by asking for the stretch of a leaderboard around a
// player, and hands its place or value to a callback. The methods differ in how they answer a
// missing row: one passes -1 for both numbers, one stays silent, and one calls a separate failure
// callback.
constexpr const char* kRankingPoints = "RankingPoints";

// The pointer leads into the result, so it must be used before the handler returns. Null means
// that the id is not listed.
const PlayerLeaderboardEntry* EntryOf(const GetLeaderboardResult& result, const std::string& playerId) {
    const auto entry = std::ranges::find(result.Leaderboard, playerId, &PlayerLeaderboardEntry::PlayFabId);
    return entry == result.Leaderboard.end() ? nullptr : &*entry;
}

GetLeaderboardAroundPlayer OwnEntry(std::string statistic) {
    return {.StatisticName = std::move(statistic), .PlayFabId = {}, .MaxResultsCount = 1};
}

}  // namespace

void PlayFabManager::GetRankingPosition(const Callback<int, int>& positionCallback) {
    const auto answered = [positionCallback](const GetLeaderboardResult& result) {
        // An empty board gives the same pair as a failed request below, so the caller cannot tell
        // the two apart.
        if (result.Leaderboard.empty()) return positionCallback(-1, -1);
        positionCallback(result.Leaderboard.front().Position, result.Leaderboard.front().StatValue);
    };
    Send(OwnEntry(kRankingPoints), answered, [positionCallback](const auto&) { positionCallback(-1, -1); });
}

void PlayFabManager::GetPlayfabStatisticForCurrPlayer(const std::string& statisticName,
                                                      const Callback<int, int>& callback) {
    const auto answered = [this, callback](const GetLeaderboardResult& result) {
        // The callback runs only when the row belongs to the signed-in player; otherwise the
        // caller hears nothing.
        if (const auto* entry = EntryOf(result, Profile.PlayfabID)) callback(entry->Position, entry->StatValue);
    };
    Send(OwnEntry(statisticName), answered, {});
}

void PlayFabManager::GetRankingPointsFromPlayer(const std::string& playerPlayFabId, const Callback<int>& resultCallback,
                                                const Callback<>& failed) {
    LogInfo("Getting ranked points from player");
    // Settled when the request goes out, so that the answer is searched for the player who was
    // meant then, even if the profile changes meanwhile.
    const std::string id = playerPlayFabId.empty() ? Profile.PlayfabID : playerPlayFabId;
    const auto answered = [id, resultCallback, failed](const GetLeaderboardResult& result) {
        const PlayerLeaderboardEntry* entry = EntryOf(result, id);
        entry ? resultCallback(entry->StatValue) : failed();
    };
    Send(
        GetLeaderboardAroundPlayer{kRankingPoints, playerPlayFabId}, answered, [failed](const auto&) { failed(); },
        Counted::No);
}

}  // namespace fizzwick
