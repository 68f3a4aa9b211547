// The main menu's tournament button.

#include "backend/play_fab_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "framework/framework.h"
#include "frontend/menu/main_view.h"
#include "frontend/overlays/toast_notifications_manager.h"
#include "frontend/script_localization.h"
#include "multiplayer/realtime.h"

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
    const auto open = [this](bool upToDate) {
        if (upToDate) OpenTournaments();
    };
    PlayFabManager::Instance()->CheckVersion({this, open});
}

void MainView::OpenTournaments() {
    const std::string leaveGroup = ScriptLocalization::ToastNotifications::LeaveGroupForTournament();
    if (Realtime().InRoom()) return ToastNotificationsManager::Instance()->ShowWarning(leaveGroup);
    if (HasLocalGroup()) return ToastNotificationsManager::Instance()->ShowInfo(leaveGroup);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::TournamentList, 0);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Tournament);
    if (uiCamAnimator_) uiCamAnimator_->Play(uiCamAnimatorState_);
}

}  // namespace fizzwick
