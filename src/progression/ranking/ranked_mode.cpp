#include "progression/ranking/ranked_mode.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/session/match_game.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/realtime.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "progression/season/season_reward_view.h"

namespace fizzwick {
namespace {

constexpr services::Region kRankedRegion = services::Region::eu;

}  // namespace

void RankedModeButton::OnClicked() {
    if (SeasonRewardView::Instance()->CheckForSeasonReward()) return HideLayer(Layer::Mode);
    StartRankedMode();
}

void RankedModeButton::StartRankedMode() {
    if (FriendInviteHandler::PlayerIsAlone()) return ModeButton::OnClicked();
    ToastNotificationsManager::Instance()->ShowWarning(
        ScriptLocalization::ToastNotifications::NotAvailableInLocalMultiplayer());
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

void ModeDependentRegionSwitcher::OnEnable() {
    Listen(Events::Instance()->OnGameplayStatusChange, OnGameModeSet);
}

void ModeDependentRegionSwitcher::OnGameModeSet(GameplayStatus oldGameplayStatus, GameplayStatus newGameplayStatus) {
    const bool entering = newGameplayStatus == GameplayStatus::Ranked;
    if (!Realtime().IsConnected() || (!entering && oldGameplayStatus != GameplayStatus::Ranked)) return;
    const services::Region region = entering ? kRankedRegion : Realtime().BestRegion();
    if (Realtime().CurrentRegion() != region) PhotonInitManager::Instance()->ChangeRegion(region);
}

}  // namespace fizzwick
