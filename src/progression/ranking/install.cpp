/*
 * Adds the components for ranks, ranked mode and leaderboards to the app in a single call.
 */
#include "progression/ranking/install.h"

#include "engine/scene.h"
#include "progression/ranking/leaderboards_view.h"
#include "progression/ranking/new_rank_view.h"
#include "progression/ranking/podium_swapper.h"
#include "progression/ranking/rank_display.h"
#include "progression/ranking/rank_element.h"
#include "progression/ranking/ranked_mode.h"
#include "progression/ranking/ranking_view.h"

namespace fizzwick {

// LeaderboardScreen is missing here as it is just a base; its views LeaderboardsView and
// EventRankView are added instead.
void InstallRanking(App& app) {
    app.Components()
        .Add<RankDisplay, PodiumSwapper, NewRankView, RankedModeButton, RageQuitPenaltyAdder, RankElement, RankingView,
             RankShower, LeaderboardsView, EventRankView>();
}

}  // namespace fizzwick
