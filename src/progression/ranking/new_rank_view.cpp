/*
 * Shows the player's current tier through the rank display, and on hiding asks the backend for the
 * points once more, turns them into a tier and fires that as an event. The tier is thus looked up
 * twice, each time from a fresh request, and nothing is kept in between. The button leads back to
 * the main menu.
 */
#include "progression/ranking/new_rank_view.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/ranking/rank_display.h"
#include "progression/ranking/ranking_util.h"

namespace fizzwick {

void NewRankView::Describe(Fields& fields) {
    fields.Required("tapToCloseButton", tapToCloseButton_);
    fields.Required("rankDisplay", rankDisplay_);
}

void NewRankView::OnEnable() {
    Listen(tapToCloseButton_->onClick, OnTapToCloseButtonClicked);
}

void NewRankView::onShow() {
    rankDisplay_->RefreshDisplay();
}

void NewRankView::onHide() {
    const auto announce = [](int position, int points) {
        // The tier depends on the points alone; the position goes only into the log.
        const int rank = RankingUtil::FindCurrentRank(points);
        LogInfo("firering on rank changed with  rank{} ranking points: {}, p: {}", rank, points, position);
        Events::Instance()->FirePlayerRankingRankChanged(rank);
    };
    PlayFabManager::Instance()->GetPlayfabStatisticForCurrPlayer("RankingPoints", {this, announce});
}

void NewRankView::OnTapToCloseButtonClicked() {
    HideLayer(Layer::NewRank);
    ShowLayer(Layer::Main);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
}

}  // namespace fizzwick
