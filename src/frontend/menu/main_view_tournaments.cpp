// The main menu's tournament button.

#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "framework/framework.h"
#include "frontend/menu/main_view.h"

namespace fizzwick {

void MainView::SetUpTournament() {
    tournamentRoutine_.Stop();
    tournamentRoutine_ = StartRoutine(LoadTournamentModeButton());
}

Routine MainView::LoadTournamentModeButton() {
    // TODO(tournaments): locked unless SpindrelIntegration's IsUnlocked; wait for the login; load the list.
    tournamentLockImage_->SetActive(true);
    tournamentModeButton_->SetInteractable(false);
    co_return;
}

void MainView::SetUpcomingTournamentBadge() {
    // TODO(tournaments): bind the player's next tournament, or else the next open one, to tournamentNextInfo.
}

void MainView::OnTournamentButtonClicked() {
    // TODO(backend): only after CheckVersion.
    OpenTournaments();
}

void MainView::OpenTournaments() {
    // TODO(match): toasts in a room and with more than one local player.
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::TournamentList, 0);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Tournament);
    if (uiCamAnimator_) uiCamAnimator_->Play(uiCamAnimatorState_);
}

}  // namespace fizzwick
