/*
 * Links the tournament list layer to its neighbours: opening a tournament swaps it for the hub
 * layer, and the back button swaps it for the main one. Going back also sets the camera state, the
 * game mode and the realtime region.
 */
#include "tournaments/list/tournament_list_view.h"

#include "engine/animation.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "tournaments/hub/tournament_hub_view.h"

namespace fizzwick {

void TournamentListView::Describe(Fields& fields) {
    fields.Required("tournamentHubView", tournamentHubView_);
    fields.Optional("uiCameraAnimator", uiCameraAnimator_);
    fields.Optional("uiCameraState", uiCameraState_);
    fields.Required("backButton", backButton_);
    // The event carries the tournament, while OpenTournamentHub wants only its id.
    fields.Action("OpenTournamentHub", [this](const TournamentPtr& tournament) { OpenTournamentHub(tournament->Id); });
}

void TournamentListView::OnEnable() {
    Listen(backButton_->onClick, &TournamentListView::OnBackButtonClicked);
}

void TournamentListView::OpenTournamentHub(int64_t tournamentId) {
    tournamentHubView_->Initialize(tournamentId);
    HideLayer(Layer::TournamentList);
    ShowLayer(Layer::TournamentHub);
}

void TournamentListView::OnBackButtonClicked() {
    HideLayer(Layer::TournamentList, 0);
    ShowLayer(Layer::Main, 0);
    if (uiCameraAnimator_) uiCameraAnimator_->Play(uiCameraState_);
    Config::Instance()->SetDefaultGameMode(false);
    // Opening a tournament may have moved the connection elsewhere. It goes back to the best
    // region here, without waiting for the change to finish.
    if (Realtime().CurrentRegion() != Realtime().BestRegion())
        PhotonInitManager::Instance()->ChangeRegion(Realtime().BestRegion());
}

}  // namespace fizzwick
