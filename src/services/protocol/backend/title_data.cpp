/*
 * Lookups in the loaded reward tables, where a place or mode without an entry yields 0 or null.
 */
#include "services/protocol/backend/title_data.h"

#include <algorithm>

namespace fizzwick::services {

int RewardForPlace(const std::vector<int>& table, int place) {
    return place >= 1 && place <= std::ssize(table) ? table[place - 1] : 0;
}

// The result points into this object, so it must not outlive it.
const PostGameReward* PostGameRewards::ForMode(std::string_view gameMode) const {
    if (gameMode == "Brawl" || gameMode == "Ranked") return &Brawl;
    if (gameMode == "Rumble") return &Rumble;
    if (gameMode == "BattleRoyale") return &Royale;
    return nullptr;
}

int RankingPointsRewards::TierOf(int points) const {
    // Counts the steps reached, whatever their order: with steps 100, 200 and 300, 250 points give
    // tier 2.
    return static_cast<int>(std::ranges::count_if(Steps, [&](int step) { return step <= points; }));
}

}  // namespace fizzwick::services
