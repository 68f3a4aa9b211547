/*
 * Reckons places and kills into XP and SP, and moves a player's progress through the levels,
 * without any state of its own.
 */
#include "progression/results/match_rewards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace fizzwick {

using namespace services;

// The kill bonus is held at 0 before the boost. With 10 XP a kill and a doubled boost, 3 kills
// give 60 and -1 gives 0.
ProcessedMatchResult ReckonRewards(const PostGameReward& reward, int rank, int killCount, int xpMultiplier,
                                   int spMultiplier) {
    return {.SPBonus = RewardForPlace(reward.RankSP, rank) * spMultiplier,
            .PositionBonus = RewardForPlace(reward.RankXP, rank) * xpMultiplier,
            .KillBonus = std::max(killCount * reward.KillXP, 0) * xpMultiplier};
}

// Tiers 2 and 3 average 2.5 and give 2; tiers 3 and 4 average 3.5 and give 4.
int AverageRank(const std::vector<int>& otherRanks, int ownRank) {
    if (otherRanks.empty()) return ownRank;
    const double sum = std::accumulate(otherRanks.begin(), otherRanks.end(), 0.0);
    return static_cast<int>(std::nearbyint(sum / static_cast<double>(otherRanks.size())));
}

// An award of 250 has reached 100 and 200, so the speed is 3. It runs from 1 to 8.
int XpBarSpeed(int xpEarned) {
    constexpr std::array kFasterFrom = {100, 200, 300, 401, 601, 801, 1001};
    return 1 + static_cast<int>(std::ranges::count_if(kFasterFrom, [&](int xp) { return xpEarned >= xp; }));
}

// A NextLevelXP of 0 would otherwise make every total enough for another level.
bool IsLevelUpDue(const PlayerProgress& progress, const XPBalancing& levels) {
    return !IsAtMaxLevel(progress, levels) && progress.NextLevelXP > 0 && progress.TotalXP >= progress.NextLevelXP;
}

// The level rises first, because the test for the top level and the table lookup both need the new
// one. A total of 130 with 100 needed leaves 30, or 0 at the top level.
void LevelUp(PlayerProgress& progress, const XPBalancing& levels) {
    ++progress.CurrentLevel;
    progress.LastLevelXP = progress.NextLevelXP;
    progress.TotalXP = IsAtMaxLevel(progress, levels) ? 0 : progress.TotalXP - progress.LastLevelXP;
    const auto next = std::ranges::find(levels.XPLevels, progress.CurrentLevel + 1, &XPLevel::Level);
    if (next != levels.XPLevels.end()) progress.NextLevelXP = next->XP;
}

}  // namespace fizzwick
