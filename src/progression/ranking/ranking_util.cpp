/*
 * Looks up the tier of a points total in the ranking rules that the backend manager holds.
 */
#include "progression/ranking/ranking_util.h"

#include "backend/play_fab_manager.h"

namespace fizzwick {

int RankingUtil::FindCurrentRank(int currentRankingPoints) {
    return PlayFabManager::Instance()->Data.RankingPointsRewards.TierOf(currentRankingPoints);
}

}  // namespace fizzwick
