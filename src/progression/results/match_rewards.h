#pragma once

// The arithmetic of a match's rewards. The server reckons alike, and has the last word.

#include <vector>

#include "services/protocol/backend/progression_records.h"
#include "services/protocol/backend/title_data.h"

namespace fizzwick {

/// What a place and a number of kills are worth, with the player's boosts.
services::ProcessedMatchResult ReckonRewards(const services::PostGameReward& reward, int rank, int killCount,
                                             int xpMultiplier, int spMultiplier);

inline int XpOf(const services::ProcessedMatchResult& result) {
    return result.PositionBonus + result.KillBonus;
}

/// The mean of the others' tiers, halves going to the even neighbour. Without others, the own tier.
int AverageRank(const std::vector<int>& otherRanks, int ownRank);

/// The XP that one step of the bar adds. It rises with the award, so that a large one does not take long.
int XpBarSpeed(int xpEarned);

inline bool IsAtMaxLevel(const services::PlayerProgress& progress, const services::XPBalancing& levels) {
    return progress.CurrentLevel >= levels.MaxLevel();
}

bool IsLevelUpDue(const services::PlayerProgress& progress, const services::XPBalancing& levels);

/// Takes one level's XP off the total. Where the table lacks a row, the next level costs as much as this one did.
void LevelUp(services::PlayerProgress& progress, const services::XPBalancing& levels);

}  // namespace fizzwick
