// The main menu's tournament button.

#include "backend/play_fab_manager.h"
#include "engine/animation.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "frontend/menu/main_view.h"
#include "tournaments/kit/tournament_info.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {
namespace {

// Gives null if no tournament counts. Of two that start at the same time, the one listed first
// stays, as only an earlier time replaces it.
TournamentPtr Earliest(bool (*counts)(const Tournament&)) {
    TournamentPtr earliest;
    for (const TournamentPtr& each : Spindrel().Client.Tournaments.TournamentList) {
        if (counts(*each) && (!earliest || each->Time < earliest->Time)) earliest = each;
    }
    return earliest;
}

}  // namespace

void MainView::SetUpTournament() {
    // Ends a load still under way, so that two routines never work on the same button.
    tournamentRoutine_.Stop();
    tournamentRoutine_ = StartRoutine(LoadTournamentModeButton());
}

Routine MainView::LoadTournamentModeButton() {
    const bool unlocked = SpindrelIntegration::Instance()->IsUnlocked();
    tournamentLockImage_->SetActive(!unlocked);
    tournamentModeButton_->SetInteractable(false);
    loadingIndicator_->SetActive(unlocked);
    // While the mode is locked, the button stays disabled under its lock and no login is awaited.
    if (!unlocked) co_return;

    while (!Spindrel().IsUserLoggedIn()) co_await NextFrame();
    loadingIndicator_->SetActive(false);
    tournamentModeButton_->SetInteractable(true);
    // Shows what the client's list already holds. The badge is set again below, once the list has
    // been loaded.
    SetUpcomingTournamentBadge();
    co_await Done(Spindrel().Client.LoadTournamentList());
    SetUpcomingTournamentBadge();
}

void MainView::SetUpcomingTournamentBadge() {
    // A tournament the player takes part in goes before any open one, even a sooner one: playing
    // at 20:00 beats open at 18:00. With neither, the badge stays as it was.
    TournamentPtr next = Earliest(IsPlayingIn);
    if (!next) next = Earliest(IsOpenToUser);
    if (!next) return;
    tournamentNextInfo_->SetActive(true);
    tournamentNextInfo_->BindData(next);
}

void MainView::OnTournamentButtonClicked() {
    const auto open = [this](bool upToDate) {
        if (upToDate) OpenTournaments();
    };
    PlayFabManager::Instance()->CheckVersion({this, open});
}

void MainView::OpenTournaments() {
    const ScriptTerm leaveGroup = ScriptLocalization::ToastNotifications::LeaveGroupForTournament;
    // Both kinds of group, online room and local players, bar the way before any layer or status
    // changes.
    if (Realtime().InRoom()) return ToastNotificationsManager::Instance()->ShowWarning(leaveGroup);
    if (HasLocalGroup()) return ToastNotificationsManager::Instance()->ShowInfo(leaveGroup);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::TournamentList, 0);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Tournament);
    if (uiCamAnimator_) uiCamAnimator_->Play(uiCamAnimatorState_);
}

}  // namespace fizzwick
