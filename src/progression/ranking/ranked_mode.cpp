/*
 * Guards the way into a ranked match and books the penalty at its start. A click passes two gates
 * in turn, the pending season reward and then the check for a lone player, before the ordinary
 * mode button takes over. The penalty hangs on the event of a started match and does not depend on
 * that button.
 */
#include "progression/ranking/ranked_mode.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/room_properties.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "match/session/match_game.h"
#include "progression/season/season_reward_view.h"

namespace fizzwick {

void RankedModeButton::OnClicked() {
    // A reward that is due ends the click here: the mode layer closes and no match starts.
    if (SeasonRewardView::Instance()->CheckForSeasonReward()) return HideLayer(Layer::Mode);
    StartRankedMode();
}

void RankedModeButton::StartRankedMode() {
    if (PartyRoom::PlayerIsAlone()) return ModeButton::OnClicked();
    ToastNotificationsManager::Instance()->ShowWarning(
        ScriptLocalization::ToastNotifications::NotAvailableInLocalMultiplayer);
    LogInfo("Rank is only playable as single player. You are not alone");
}

void RageQuitPenaltyAdder::OnEnable() {
    Listen(Events::Instance()->OnMatchGameStarted, AddPaneltyToRankingPoitsStatsistic);
}

void RageQuitPenaltyAdder::AddPaneltyToRankingPoitsStatsistic() {
    if (CurrentFrame().IsVerified() && Config::Instance()->CurrentGameMode() == GameMode::Ranked) {
        PlayFabManager::Instance()->AddRageQuitPenalty();
    }
}

}  // namespace fizzwick
