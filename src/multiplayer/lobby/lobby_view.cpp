#include "multiplayer/lobby/lobby_view.h"

#include "backend/play_fab_manager.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "frontend/script_localization.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/custom/custom_match_lobby_view.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/rooms/next_match.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {
namespace {

using services::RoomError;
using services::RoomPlayer;

GameplayStatus GameStatus() {
    return Events::Instance()->GetGameplayStatus();
}

bool IsRoomFull() {
    return RoomPlayerCount() == RoomManager::Instance()->GetMaxSlots();
}

bool IsPlayedInQuickplay(GameMode mode) {
    return mode == GameMode::Brawl || mode == GameMode::Rumble || mode == GameMode::BattleRoyale;
}

void ChooseRandomPreset() {
    const GameMode mode = Config::Instance()->CurrentGameMode().value_or(Config::Instance()->DefaultGameMode);
    if (IsPlayedInQuickplay(mode) || mode == GameMode::Ranked) {
        Config::Instance()->SetRandomRuntimeConfig(mode);
    } else {
        LogWarning("[LobbyView] Unhandled GameMode: {}", EnumName(mode));
    }
}

bool SetUpTutorial() {
    Config& config = *Config::Instance();
    const auto preset = config.tutorialPresets.find(config.TutorialPhase);
    if (preset == config.tutorialPresets.end()) return false;
    config.SetRuntimeConfig(GameMode::Tutorial, *preset->second, true);
    return true;
}

}  // namespace

void LobbyView::Describe(Fields& fields) {
    fields.Required("SearchingForOpponents", searchingForOpponents_);
    fields.Required("WaitingForPlayers", waitingForPlayers_);
    fields.Required("countdownText", countdownText_);
    fields.Required("passcode", passcode_);
    fields.Required("roomTag", roomTag_);
    fields.Required("StartButton", startButton_);
    fields.Required("BackButton", backButton_);
}

void LobbyView::OnEnable() {
    Events& events = *Events::Instance();
    Listen(backButton_->onClick, &LobbyView::Back);
    Listen(startButton_->onClick, &LobbyView::OnStartButton);
    Listen(events.OnLayerChange, &LobbyView::OnLayerChange);
    Listen(events.OnExpectedUsersSet, [this](const std::vector<std::string>& ids) {
        expectedUsers_.insert(expectedUsers_.end(), ids.begin(), ids.end());
    });
    Listen(events.OnWillJoinFriendsRoom, [this](const std::string& name) { friendsRoomName_ = name; });
    Listen(events.OnWillJoinCustomRoom, [this](const std::string& tag) { customRoomTag_ = tag; });
    Listen(events.OnCustomMatchSetToOffline, &LobbyView::TakeMatchOffline);
    Listen(events.OnReceivedPrivateMessage, [this](MessageType type, const std::string&) {
        if (type == MessageType::KickedFromCustomRoom && layerActive_ && IsCustomMatch()) LeaveAsRemoved();
    });
    // Whoever gets back into a custom match meets its players again afterwards.
    Listen(events.OnPhotonDisconnected, [this] {
        if (!SessionRunner::Default()) Abandon();
    });
    Listen(events.OnReconnectToPreviousMatchFailed, &LobbyView::Abandon);
    Listen(events.OnPlayerLeftMatch, &LobbyView::Abandon);
    ListenToRoom();
}

void LobbyView::ListenToRoom() {
    Events& events = *Events::Instance();
    Listen(events.OnJoinedPhotonLobby, &LobbyView::OnJoinedLobby);
    Listen(events.OnPhotonRoomListUpdated, [this] { receivedRoomListUpdate_ |= layerActive_; });
    Listen(events.OnPhotonRoomCreated, &LobbyView::PickQuickplayMode);
    Listen(events.OnJoinedPhotonRoom, &LobbyView::OnJoinedRoom);
    Listen(events.OnJoinRoomFailed, &LobbyView::OnJoinRoomFailed);
    Listen(events.OnCreateRoomFailed, [this] { OnJoinRoomFailed(RoomError::TooManyRooms); });
    Listen(events.OnPhotonPlayerConnectionStatusChanged, &LobbyView::OnPlayerConnectionChanged);
    Listen(events.OnCustomRoomPropertiesChanged, &LobbyView::OnRoomPropertiesChanged);
    Listen(events.OnSwitchedMasterClient, &LobbyView::OnSwitchedMasterClient);
}

void LobbyView::OnStart() {
    customMatchLobbyView_ = GetView<CustomMatchLobbyView>(Layer::CustomMatchLobby);
    if (!customMatchLobbyView_) LogError("[LOBBY] CustomMatchLobbyView is null");
}

void LobbyView::onShow() {
    ResetScreen();
    enableTimer_ = !IsCustomMatch();
    if (GameStatus() == GameplayStatus::Tutorial) {
        if (SetUpTutorial()) StartMatchAtOnce();
        return;
    }
    if (!IsCustomMatch() && !PrepareOnlineMatch()) return;

    Config::Instance()->UpdateRuntimeConfigSeed();
    if (IsCustomMatch()) {
        StartCustomGame();
    } else {
        receivedRoomListUpdate_ = expectedUsers_.empty();
        StartMatchmaking();
    }
    if (layerActive_) BotsSlotManager::Instance()->LineUp();
}

void LobbyView::ResetScreen() {
    countdownText_->SetText({});
    startButton_->SetActive(false);
    passcode_->SetActive(false);
    roomTag_->SetActive(false);
    searchingForOpponents_->SetActive(false);
    waitingForPlayers_->SetActive(false);
    backButton_->SetActive(true);
    Focus(backButton_);
    layerActive_ = true;
    receivedRoomListUpdate_ = false;
    reactToLobbyEvents_ = false;
}

bool LobbyView::PrepareOnlineMatch() {
    switch (GameStatus()) {
        case GameplayStatus::OnlineFour:
        case GameplayStatus::OnlineEight:
        case GameplayStatus::BattleRoyale:
        case GameplayStatus::Ranked: ChooseRandomPreset(); return true;
        case GameplayStatus::Quickplay: GameModeManager::Instance()->SetShouldRememberQuickplayState(true); return true;
        default: LogError("[LobbyView] Unhandled GameplayStatus: {}", EnumName(GameStatus())); return false;
    }
}

void LobbyView::onHide() {
    layerActive_ = false;
    HideLayer(Layer::CustomMatchLobby, 0);
    BotsSlotManager::Instance()->ClearSlots(true);
    BotsSlotManager::Instance()->Disperse();
}

void LobbyView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

void LobbyView::OnLayerChange(Layer layer, UIAction action) {
    const bool wasOnTop = layer == Layer::CustomCreate || layer == Layer::FriendList;
    if (!layerActive_ || !wasOnTop || action != UIAction::Hide) return;
    Focus(startButton_->GetNode().ActiveSelf() ? startButton_ : backButton_);
}

void LobbyView::StartMatchmaking() {
    connectCoroutine_.Stop();
    connectCoroutine_ = StartRoutine(ConnectAfterRoomListUpdate());
}

// A rematch is already on its way into a room. Its arrival stops this.
Routine LobbyView::ConnectAfterRoomListUpdate() {
    co_await Until([this] { return Realtime().InLobby() && (receivedRoomListUpdate_ || !friendsRoomName_.empty()); });
    RoomManager& rooms = *RoomManager::Instance();
    const bool beginner = PlayFabManager::Instance()->Progress.CurrentLevel <= Config::Instance()->BeginnerLevel;
    if (!friendsRoomName_.empty()) {
        rooms.JoinRoom(std::exchange(friendsRoomName_, {}));
    } else if (beginner && GameStatus() != GameplayStatus::Ranked) {
        rooms.CreateBeginnerMatch(expectedUsers_);
    } else {
        rooms.ConnectToOnlineMatch(expectedUsers_);
    }
}

// The room manager publishes the configuration straight after this.
void LobbyView::PickQuickplayMode() {
    if (!layerActive_ || GameStatus() != GameplayStatus::Quickplay) return;
    const bool alone = LocalRuntimePlayerManager::Instance()->Players.size() <= 1;
    std::vector<const ModeConfig*> modes;
    for (const ModeConfig& mode : Config::Instance()->ModeConfigs) {
        if (IsPlayedInQuickplay(mode.GameMode) && (alone || mode.GameMode != GameMode::BattleRoyale)) {
            modes.push_back(&mode);
        }
    }
    if (modes.empty()) return;
    const ModeConfig& picked = *modes[Random::Shared().Range(0, static_cast<int>(modes.size()))];
    Events::Instance()->SetGameplayStatus(picked.GameplayStatus);
    Config::Instance()->SetRandomRuntimeConfig(picked.GameMode);
}

void LobbyView::OnJoinedRoom() {
    if (!layerActive_) return;
    connectCoroutine_.Stop();
    joiningCustomRematchRoom_ = false;
    FollowRoomSetup();
    searchingForOpponents_->SetActive(!IsCustomMatch());
    waitingForPlayers_->SetActive(IsCustomMatch());
    BotsSlotManager::Instance()->ClearSlots(true);
    UpdatePodiums();

    if (IsCustomMatch()) return OnJoinedCustomRoom();
    StartTimer();
    if (IsRoomFull()) BeginMatchStart();
}

// A room that was made a moment ago has no configuration yet. This runs again when it comes.
void LobbyView::FollowRoomSetup() {
    if (Realtime().IsMaster() || !RoomManager::Instance()->AdoptRoomSetup()) return;
    if (GameStatus() != GameplayStatus::Quickplay) return;
    const GameMode mode = Config::Instance()->CurrentRuntimeConfig->GameMode;
    if (!IsPlayedInQuickplay(mode)) return LogWarning("[LobbyView] Unhandled  game mode: {}", EnumName(mode));
    Config::Instance()->SetStatusFromGameMode();
}

void LobbyView::OnPlayerConnectionChanged(const RoomPlayer& player, bool connected) {
    if (!layerActive_) return;
    BotsSlotManager& podiums = *BotsSlotManager::Instance();
    // One who slipped in as the room closed takes a bot's place.
    const bool late = connected && matchStartCoroutine_.IsRunning();
    if (late) podiums.ClearSlots(true);
    if (!connected) podiums.RemovePlayers(player);
    UpdatePodiums();

    if (IsCustomMatch()) return CheckArrivals();
    if (late || IsRoomFull()) BeginMatchStart();
    if (connected && Realtime().IsMaster()) {
        LogDebug("sync room timer");
        SpindrelIntegration::SetRoomProperty(RoomManager::ROOMTIMER_KEY, currentTime_);
    }
}

void LobbyView::OnRoomPropertiesChanged(const services::PropertyChanges& changed) {
    if (!layerActive_ || !Realtime().InRoom()) return;
    const auto passcode = SpindrelIntegration::TryGetRoomProperty<std::string>(RoomManager::PASSCODE_KEY);
    passcode_->SetActive(passcode.has_value());
    if (passcode) passcode_->SetText(ScriptLocalization::Menu_Lobby::PasscodeText("{PASS}", *passcode));
    if (changed.contains(RoomManager::RUNTIMECONFIG_KEY)) FollowRoomSetup();
    BotsSlotManager::Instance()->LineUp();

    const bool follows = !Realtime().IsMaster();
    if (follows && timerCoroutine_.IsRunning() && changed.contains(RoomManager::ROOMTIMER_KEY)) {
        LogDebug("update current room timer from properties");
        if (const int seconds = RoomManager::Instance()->GetCurrentRoomTimer(); seconds >= 0) {
            ShowTime(currentTime_ = seconds);
        }
    }
    if (follows && !enableTimer_ && changed.contains(RoomManager::STARTGAME_KEY)) BeginMatchStart();
    if (IsCustomMatch() && RoomHas(RoomManager::RUNTIMECONFIG_KEY)) customMatchLobbyView_->UpdateMatchOptions();
    if (RoomHas(RoomManager::ALLPLAYERSARRIVED_KEY)) {
        expectedUsers_.clear();
        customTimeoutCoroutine_.Stop();
        if (!follows) Realtime().SetRoomProperties({{RoomManager::ALLPLAYERSARRIVED_KEY, std::nullopt}});
    }
}

void LobbyView::OnSwitchedMasterClient() {
    if (!layerActive_) return;
    const bool master = Realtime().IsMaster();
    if (master && matchStartCoroutine_.IsRunning()) CloseRoomForMatch();
    if (!IsCustomMatch()) return;
    customMatchLobbyView_->UpdatePlayers();
    customMatchLobbyView_->UpdateMatchOptions();
    ShowOwnerButtons(master);
    if (master) SpindrelIntegration::SetRoomProperty(RoomManager::ALLPLAYERSARRIVED_KEY, true);
}

// Any other refusal, and a room that could not be made, leads back to the menu: nothing else would end the search.
void LobbyView::OnJoinRoomFailed(RoomError error) {
    if (!layerActive_) return;
    const bool tooLate = error == RoomError::RoomFull || error == RoomError::RoomClosed;
    if (tooLate && !IsCustomMatch()) {
        receivedRoomListUpdate_ = false;
        StartMatchmaking();
    } else if (tooLate && joiningCustomRematchRoom_) {
        LeaveAsRemoved();
    } else {
        Back();
    }
}

void LobbyView::OnJoinedLobby() {
    if (!std::exchange(reactToLobbyEvents_, false)) return;
    if (IsCustomMatch()) {
        StartCustomGame();
    } else {
        FriendInviteHandler::Instance()->ReturnToParty();
    }
}

void LobbyView::Back() {
    RoomManager::Instance()->cancelJoiningRoom = Realtime().State() == services::RealtimeState::Joining;
    Abandon();
    if (IsCustomMatch()) Config::Instance()->SetDefaultGameMode(false);
    HideLayer(Layer::Lobby, 0);
    ShowLayer(Layer::Main, 0);
    FriendInviteHandler::Instance()->ResetFriendInviteView();
    Events::Instance()->FireOnLeftSetupRoom();
    LeaveRoom();
}

void LobbyView::Abandon() {
    StopAllRoutines();
    friendsRoomName_.clear();
    customRoomTag_.clear();
    customRematchRoom_.clear();
    expectedUsers_.clear();
    joiningCustomRematchRoom_ = false;
    reactToLobbyEvents_ = false;
}

void LobbyView::LeaveRoom() {
    reactToLobbyEvents_ = true;
    RoomManager::Instance()->LeaveRoom();
    if (Realtime().InLobby()) OnJoinedLobby();
}

void LobbyView::UpdatePodiums() {
    if (IsCustomMatch()) customMatchLobbyView_->UpdatePlayers();
    BotsSlotManager::Instance()->SeatRoomPlayers();
}

}  // namespace fizzwick
