// The main menu's ways into a match: the mode selection, the lobby, the tutorial and ranked play.

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "frontend/menu/local_multi_player_component.h"
#include "frontend/menu/main_view.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/tutorial/tutorial_view.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "progression/season/season_reward_view.h"

namespace fizzwick {
namespace {

namespace Toasts = ScriptLocalization::ToastNotifications;

// The id makes the key one per account: for "AB12" it is "TUTORIALAB12", so each account on a
// device gets its own offer.
std::string TutorialPreference() {
    return std::string(MainView::TUTORIAL_KEY) + PlayFabManager::Instance()->Profile.PlayfabID;
}

}  // namespace

void MainView::OnModeButtonClicked() {
    // In a party, only the room's master may change the mode.
    if (!FriendInviteHandler::PlayerIsAlone() && !Realtime().IsMaster()) {
        return ToastNotificationsManager::Instance()->ShowWarning(Toasts::NotMasterClient);
    }
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Mode, 0);
}

void MainView::OnModeSelectButtonClicked() {
    if (!PlayFabManager::Instance()->IsOfflineMode) ShowLayer(Layer::Mode);
}

void MainView::OnModeSelected() {
    ShowLayer(Layer::Main, 0);
    if (FriendInviteHandler::PlayerIsAlone()) SetModeButtonSubline();
}

bool MainView::HasLocalGroup() {
    return LocalRuntimePlayerManager::Instance()->Players.size() > 1;
}

bool MainView::LocalPlayersAreReady() const {
    // A component that is switched off counts as ready, so it cannot block a player without local
    // seats.
    const LocalMultiPlayerComponent& seats = GetLocalMultiPlayerComponent();
    return !seats.Enabled() || seats.AllPlayersReady();
}

bool MainView::OpenCustomSetup(float delay) {
    // On false the layers are as they were, and ModeView relies on that to stay open.
    if (!LocalPlayersAreReady()) {
        ToastNotificationsManager::Instance()->ShowInfo(Toasts::LocalPlayersNotReady);
        return false;
    }
    // Set anew each time, so that a group's value does not outlive the group.
    CreatingCustomMatchWithLocalPlayers = HasLocalGroup();
    HideLayer(Layer::Main, delay);
    ShowLayer(Layer::CustomCreate, delay);
    return true;
}

void MainView::OnBattleButton(bool currentReadyStatus) {
    if (currentReadyStatus) return;
    // A party member who is not the master, or not about to be, gets no reaction at all from the
    // button.
    if (!FriendInviteHandler::PlayerIsAlone() &&
        !(Realtime().IsMaster() && FriendInviteHandler::Instance()->PlayerWillBeMasterClient()))
        return;
    if (!LocalPlayersAreReady()) return ToastNotificationsManager::Instance()->ShowInfo(Toasts::LocalPlayersNotReady);
    OnPlayButtonClicked();
}

void MainView::OnPlayButtonClicked() {
    // Offline, the custom match is the only way in from here.
    if (PlayFabManager::Instance()->IsOfflineMode) {
        OpenCustomSetup(0);
        return;
    }
    if (!FriendInviteHandler::PlayerIsAlone()) return;
    const LocalMultiPlayerComponent& seats = GetLocalMultiPlayerComponent();
    if (seats.LocalMultiPlayerActive() && !seats.AllPlayersReady()) {
        return ToastNotificationsManager::Instance()->ShowWarning(Toasts::NotAllPlayersReady);
    }
    // The lobby can't open while the set-up room is still joined. Play therefore only starts the
    // leaving, and OnJoinedPhotonLobby goes on to SwitchToLobby. A second press during the wait
    // finds leavingRoom_ set and does nothing.
    if (joinedSetupRoom_) {
        ShowLayer(Layer::Main, 0);
        FriendInviteHandler::Instance()->LeaveRoom();
        leavingRoom_ = true;
    } else if (!leavingRoom_) {
        SwitchToLobby();
    }
}

void MainView::OnJoinedPhotonLobby() {
    // Cleared either way: left set behind another screen, it would make Play do nothing from then on.
    if (std::exchange(leavingRoom_, false) && IsShown(Layer::Main)) SwitchToLobby();
}

void MainView::SwitchToLobby() {
    Events& events = *Events::Instance();
    // Play without a chosen mode means OnlineFour. This must come before the next line, which
    // tells the expected users for every status but Custom.
    if (events.GetGameplayStatus() == GameplayStatus::None) events.SetGameplayStatus(GameplayStatus::OnlineFour);
    if (events.GetGameplayStatus() != GameplayStatus::Custom) events.FireOnExpectedUsersSet(OtherUserIds());
    // On an account's first time the box takes the lobby's place. Declining it calls this method
    // again, which then finds the preference and goes through.
    if (!Preferences::Current().Has(TutorialPreference())) return ShowTutorialInfoBox();
    ShowLayer(Layer::Lobby, 0);
    HideLayer(Layer::Main, 0);
    HideLayer(Layer::Quests, 0);
}

void MainView::ShowTutorialInfoBox() {
    namespace Shared = ScriptLocalization::Shared;
    // Written before the box is shown: declining leads back to SwitchToLobby, which would open the
    // box again if the preference were still missing.
    Preferences::Current().SetInt(TutorialPreference(), 1);
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::AcceptText, Shared::DeclineText, "");
    box.ShowGeneric(Shared::TutorialText, ScriptLocalization::InfoBox::WatchTutorial, {this, &TutorialView::Begin},
                    {this, &MainView::SwitchToLobby});
}

void MainView::OnRankedModeSelected() {
    // A former attempt may still be waiting for the lobby. It is stopped even if this one is then
    // refused, so that it can't switch to Ranked later on.
    rankedRoutine_.Stop();
    if (MayPlayRanked()) rankedRoutine_ = StartRoutine(EnterRanked());
}

// More than a question: a refusal for the module or for company also brings the main layer back
// and shows a toast. The season's reward is checked last, so it is not asked about when ranked
// play is refused anyway.
bool MainView::MayPlayRanked() {
    if (!PlayFabManager::Instance()->Data.ModuleActiveStateData.RankedModeActive) {
        LogError("Ranked Mode disabled on LIVE");
        ShowLayer(Layer::Main, 0);
        ToastNotificationsManager::Instance()->ShowInfo(Toasts::RankedDisabled);
        return false;
    }
    if (!FriendInviteHandler::PlayerIsAlone() || HasLocalGroup()) {
        ShowLayer(Layer::Main, 0);
        ToastNotificationsManager::Instance()->ShowWarning(Toasts::ModeOnlySolo);
        LogInfo("Rank is only playable as single player. You are not alone");
        return false;
    }
    return !SeasonRewardView::Instance()->CheckForSeasonReward();
}

Routine MainView::EnterRanked() {
    // The setup room has to be left first, and the lobby reached, before status and configuration
    // change to Ranked.
    if (joinedSetupRoom_) {
        FriendInviteHandler::Instance()->LeaveRoom();
        co_await Until([] { return Realtime().InLobby(); });
    }
    Events::Instance()->SetGameplayStatus(GameplayStatus::Ranked);
    // The configuration is drawn before the RoomManager is told to update from it. The main layer
    // returns only once the lobby is joined.
    Config::Instance()->SetRandomRuntimeConfig(GameMode::Ranked);
    RoomManager::Instance()->UpdateRuntimeConfig();
    co_await Until([] { return Realtime().InLobby(); });
    ShowLayer(Layer::Main, 0);
}

}  // namespace fizzwick
