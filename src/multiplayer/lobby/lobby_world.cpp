/*
 * Answers the flow's questions and carries out its orders by handing them to the game's
 * singletons: the realtime client, the room manager, the config, the podiums and the layers. No
 * answer is cached here, so two calls within one step can differ if the state behind them changed
 * in between. Calls about the screen go back through view_ to the same view that owns the flow.
 * The choices made here concern match settings: which preset, mode, lobby time and room setup the
 * coming match gets.
 */
#include "multiplayer/lobby/lobby_world.h"

#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/net/room_properties.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/custom/custom_match_lobby_view.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/rooms/next_match.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

// Decides both which modes PickQuickplayMode may draw and which ones FollowRoomSetup accepts from
// a room. Ranked is left out, so ChooseRandomPreset has to add it itself.
bool IsPlayedInQuickplay(GameMode mode) {
    return mode == GameMode::Brawl || mode == GameMode::Rumble || mode == GameMode::BattleRoyale;
}

void ChooseRandomPreset() {
    // With no current mode the default one is used. A mode outside the accepted four only logs a
    // warning and leaves the runtime config as it was.
    const GameMode mode = Config::Instance()->CurrentGameMode().value_or(Config::Instance()->DefaultGameMode);
    if (IsPlayedInQuickplay(mode) || mode == GameMode::Ranked) {
        Config::Instance()->SetRandomRuntimeConfig(mode);
    } else {
        LogWarning("[LobbyView] Unhandled GameMode: {}", EnumName(mode));
    }
}

// The instance is looked up on each call and dereferenced unchecked, so the manager must exist
// before the flow asks for anything about rooms.
RoomManager& Rooms() {
    return *RoomManager::Instance();
}

BotsSlotManager& Podiums() {
    return *BotsSlotManager::Instance();
}

}  // namespace

double LobbyView::InGame::Now() const {
    return Time::Now();
}

GameplayStatus LobbyView::InGame::Status() const {
    return Events::Instance()->GetGameplayStatus();
}

bool LobbyView::InGame::InLobby() const {
    return Realtime().InLobby();
}

bool LobbyView::InGame::InRoom() const {
    return Realtime().InRoom();
}

bool LobbyView::InGame::IsMaster() const {
    return Realtime().IsMaster();
}

bool LobbyView::InGame::IsRoomFull() const {
    // The test is for equality: with 8 slots, 7 players give false and 8 give true.
    return RoomPlayerCount() == Rooms().GetMaxSlots();
}

bool LobbyView::InGame::IsInRoom(const std::string& userId) const {
    // InRoom is tested first because CurrentRoom is dereferenced right after it. Outside a room
    // the answer is simply false.
    return Realtime().InRoom() && Realtime().CurrentRoom()->FindUser(userId);
}

bool LobbyView::InGame::IsLocalUser(const std::string& userId) const {
    // Unlike IsInRoom, this reads the room without asking whether there is one, so it may be
    // called only while in a room. An id that nobody in the room has gives false.
    const services::RoomPlayer* player = Realtime().CurrentRoom()->FindUser(userId);
    return player && player->isLocal;
}

std::string LobbyView::InGame::LocalUserId() const {
    return Realtime().LocalPlayer().userId;
}

std::optional<std::string> LobbyView::InGame::RoomText(const char* key) const {
    return RoomProperties::TryGetRoomProperty<std::string>(key);
}

bool LobbyView::InGame::RoomHas(const char* key) const {
    // The namespace has to be spelled out: a bare RoomHas would find this method and call itself
    // without end.
    return fizzwick::RoomHas(key);
}

int LobbyView::InGame::RoomTimer() const {
    return Rooms().GetCurrentRoomTimer();
}

std::vector<std::string> LobbyView::InGame::RoomUserIdsMasterFirst() const {
    std::vector<std::string> ids;
    for (const services::RoomPlayer& player : Rooms().GetAllPhotonPlayers()) {
        // The master goes to the front and the others to the back, so they keep their order.
        // Players a, b and c with b as master come out as b, a, c.
        ids.insert(player.isMaster ? ids.begin() : ids.end(), player.userId);
    }
    return ids;
}

bool LobbyView::InGame::InMatchSession() const {
    return static_cast<bool>(SessionRunner::Default());
}

bool LobbyView::InGame::IsBeginner() const {
    // The limit is inclusive: a player exactly at BeginnerLevel still counts as a beginner.
    return PlayFabManager::Instance()->Progress.CurrentLevel <= Config::Instance()->BeginnerLevel;
}

void LobbyView::InGame::JoinRoom(const std::string& name) {
    Rooms().JoinRoom(name);
}

void LobbyView::InGame::CreateBeginnerMatch(const std::vector<std::string>& expectedUsers) {
    Rooms().CreateBeginnerMatch(expectedUsers);
}

void LobbyView::InGame::ConnectToOnlineMatch(const std::vector<std::string>& expectedUsers) {
    Rooms().ConnectToOnlineMatch(expectedUsers);
}

void LobbyView::InGame::CreateCustomOnlineMatch(const std::string& name,
                                                const std::vector<std::string>& expectedUsers) {
    Rooms().CreateCustomOnlineMatch(false, name, expectedUsers);
}

bool LobbyView::InGame::JoinCustomOnlineMatch(const std::string& tag) {
    return Rooms().JoinCustomOnlineMatch(tag);
}

ListedRoom LobbyView::InGame::FindListedRoom(const std::string& name) const {
    const std::optional<services::RoomListing> listed = Rooms().GetRoomInfoByName(name);
    if (!listed) return ListedRoom::Missing;
    // The mere presence of the start key marks the room as started; its value is not read. A room
    // that is not in the listing is reported as Missing, which is distinct from one that has
    // begun.
    return listed->properties.Contains(RoomManager::STARTGAME_KEY) ? ListedRoom::Started : ListedRoom::Open;
}

void LobbyView::InGame::LeaveRoom() {
    Rooms().LeaveRoom();
}

void LobbyView::InGame::CancelJoining() {
    // This assigns the result of the test, so a call made in any other state clears a flag left
    // from before.
    Rooms().cancelJoiningRoom = Realtime().State() == services::RealtimeState::Joining;
}

void LobbyView::InGame::SetMaster(const std::string& userId) {
    // A user who has already left is not found, and the master then stays as it is. The room
    // itself must exist.
    if (const services::RoomPlayer* player = Realtime().CurrentRoom()->FindUser(userId)) Realtime().SetMaster(*player);
}

void LobbyView::InGame::PublishRoomTimer(int seconds) {
    RoomProperties::SetRoomProperty(RoomManager::ROOMTIMER_KEY, seconds);
}

void LobbyView::InGame::SetAllPlayersArrived(bool arrived) {
    // Arrival is published as true, but its withdrawal sends the key with no value rather than
    // false, so the two cases need different calls.
    if (arrived) return RoomProperties::SetRoomProperty(RoomManager::ALLPLAYERSARRIVED_KEY, true);
    Realtime().SetRoomProperties({{RoomManager::ALLPLAYERSARRIVED_KEY, std::nullopt}});
}

void LobbyView::InGame::SetStartGameProperty() {
    Rooms().SetStartGameProperty();
}

void LobbyView::InGame::CloseRoomForMatch() {
    LogInfo("closing room...");
    Rooms().CloseRoom();
    // Both settings change in one call: a room that is not open takes no more joins, and one that
    // is not visible is not listed to others.
    Realtime().ChangeRoomSettings({.open = false, .visible = false});
}

void LobbyView::InGame::SendKickToOthers() {
    for (const std::string& userId : OtherUserIds()) {
        // The receiving client's LobbyView listens for this message type and passes it to its flow
        // as OnKickedFromCustomRoom.
        PhotonChatManager::Instance()->SendPrivateMessage(userId, MessageType::KickedFromCustomRoom, {});
    }
}

bool LobbyView::InGame::PrepareOnlineMatch() {
    // Returns false only for a status that has no online match, after logging it. The first four
    // get a random preset at once; for Quickplay no config is chosen here, only the wish to
    // remember that state is recorded.
    switch (Status()) {
        case GameplayStatus::OnlineFour:
        case GameplayStatus::OnlineEight:
        case GameplayStatus::BattleRoyale:
        case GameplayStatus::Ranked: ChooseRandomPreset(); return true;
        case GameplayStatus::Quickplay: GameModeManager::Instance()->SetShouldRememberQuickplayState(true); return true;
        default: LogError("[LobbyView] Unhandled GameplayStatus: {}", EnumName(Status())); return false;
    }
}

bool LobbyView::InGame::SetUpTutorial() {
    Config& config = *Config::Instance();
    // A tutorial phase without a preset returns false and leaves the current config untouched.
    const auto preset = config.tutorialPresets.find(config.TutorialPhase);
    if (preset == config.tutorialPresets.end()) return false;
    config.SetRuntimeConfig(GameMode::Tutorial, *preset->second, true);
    return true;
}

void LobbyView::InGame::UpdateSeed() {
    Config::Instance()->UpdateRuntimeConfigSeed();
}

void LobbyView::InGame::PickQuickplayMode() {
    // Counts the players on this device. Battle royale is offered only when there is at most one,
    // so with two local players the draw is between Brawl and Rumble entries alone.
    const bool alone = LocalRuntimePlayerManager::Instance()->Players.size() <= 1;
    // These point into the config's own list and are used only within this call, so no ModeConfig
    // is copied.
    std::vector<const ModeConfig*> modes;
    for (const ModeConfig& mode : Config::Instance()->ModeConfigs) {
        if (IsPlayedInQuickplay(mode.GameMode) && (alone || mode.GameMode != GameMode::BattleRoyale)) {
            modes.push_back(&mode);
        }
    }
    // Without a candidate there is nothing to index, so the status and the config stay as they
    // were.
    if (modes.empty()) return;
    // The pick relies on Range leaving out its upper bound: with three candidates the valid
    // indices are 0 to 2.
    const ModeConfig& picked = *modes[Random::Shared().Range(0, static_cast<int>(modes.size()))];
    Events::Instance()->SetGameplayStatus(picked.GameplayStatus);
    Config::Instance()->SetRandomRuntimeConfig(picked.GameMode);
}

// A room that was made a moment ago has no configuration yet. This runs again when it comes.
void LobbyView::InGame::FollowRoomSetup() {
    // The master does not adopt a setup from the room. For the others, a false from AdoptRoomSetup
    // ends the call with nothing further changed.
    if (Realtime().IsMaster() || !Rooms().AdoptRoomSetup()) return;
    // Only a client still in Quickplay needs its status replaced by the one that belongs to the
    // adopted mode. After that replacement a repeated call stops here, unless the status is
    // Quickplay again.
    if (Status() != GameplayStatus::Quickplay) return;
    // The config is an optional read without a check, which is valid only because AdoptRoomSetup
    // has just returned true.
    const GameMode mode = Config::Instance()->CurrentRuntimeConfig->GameMode;
    if (!IsPlayedInQuickplay(mode)) return LogWarning("[LobbyView] Unhandled  game mode: {}", EnumName(mode));
    Config::Instance()->SetStatusFromGameMode();
}

bool LobbyView::InGame::IsLocalGame() const {
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    // No config yet counts as not local, so the caller needs no check of its own.
    return config && config->IsLocalGame;
}

void LobbyView::InGame::SetDefaultGameMode() {
    Config::Instance()->SetDefaultGameMode(false);
}

int LobbyView::InGame::LobbyTime() const {
    const services::ExternalConfig& times = PlayFabManager::Instance()->Data.Config;
    if (Config::Instance()->CurrentGameMode() == GameMode::BattleRoyale) return times.RoyaleLobbyTime;
    // Zero in the backend data stands for no value and falls back to the local setting: 0 with a
    // local 30 gives 30, while 45 gives 45. Battle royale has returned before this and has no such
    // fallback.
    return times.MaxWaitTime != 0 ? times.MaxWaitTime : Config::Instance()->MaxWaitTime;
}

float LobbyView::InGame::CustomRematchRoomTimeout() const {
    return static_cast<float>(Config::Instance()->CustomRematchRoomTimeout);
}

std::vector<int32_t> LobbyView::InGame::BotNumbers() const {
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    // Without a config there are no numbers, and the caller gets an empty list instead of an
    // error.
    return config ? config->BotRandomNumbers : std::vector<int32_t>{};
}

int LobbyView::InGame::RoomPlayerPropertyCount() const {
    return static_cast<int>(Rooms().GetAllPlayerProperties().size());
}

int LobbyView::InGame::SlotsLeft() const {
    return Rooms().GetSlotsLeft();
}

bool LobbyView::InGame::StartMatch() {
    return Rooms().StartMatch();
}

void LobbyView::InGame::ClearSlots() {
    Podiums().ClearSlots(true);
}

void LobbyView::InGame::SeatRoomPlayers() {
    Podiums().SeatRoomPlayers();
}

void LobbyView::InGame::RemovePlayers(const services::RoomPlayer& player) {
    Podiums().RemovePlayers(player);
}

bool LobbyView::InGame::SeatBot(int32_t number) {
    return Podiums().SeatBot(number);
}

void LobbyView::InGame::LineUpPodiums() {
    Podiums().LineUp();
}

std::string LobbyView::InGame::GameStartsInText() const {
    return ScriptLocalization::Shared::GameStartsInText();
}

// The button comes first, for a hidden one takes no focus.
void LobbyView::InGame::Focus(LobbyButton button) {
    // This draws in the middle of a flow step, so the view's own Draw after that step repaints
    // only what has changed since.
    view_.Draw();
    fizzwick::Focus(button == LobbyButton::Start ? view_.startButton_ : view_.backButton_);
}

bool LobbyView::InGame::IsCovered() const {
    return IsShown(Layer::CustomCreate) || IsShown(Layer::FriendList) || IsShown(Layer::InfoBox);
}

void LobbyView::InGame::ShowCustomLobby() {
    // The layer is requested before its options are filled in. Like the other custom lobby calls
    // below, this needs the view that LobbyView::OnStart looks up.
    ShowLayer(Layer::CustomMatchLobby, 0);
    view_.customMatchLobbyView_->UpdateMatchOptions();
}

void LobbyView::InGame::UpdateCustomPlayers() {
    view_.customMatchLobbyView_->UpdatePlayers();
}

void LobbyView::InGame::UpdateMatchOptions() {
    view_.customMatchLobbyView_->UpdateMatchOptions();
}

void LobbyView::InGame::SetLobbyButtonStates(bool owner) {
    view_.customMatchLobbyView_->SetLobbyButtonStates(owner);
}

std::vector<std::string> LobbyView::InGame::TakeDisconnectedPlayers() {
    std::vector<std::string> ids;
    // The exchange empties the view's list while handing over the old one, so each departure is
    // reported once. A second call with no new departures returns an empty list.
    for (const services::RoomPlayer& gone : std::exchange(view_.customMatchLobbyView_->DisconnectedPlayers, {})) {
        ids.push_back(gone.userId);
    }
    return ids;
}

void LobbyView::InGame::EnterMatch(bool atOnce) {
    UIManager& ui = *UIManager::Instance();
    // The two ways differ in more than the layer call: this one switches the environment
    // unconditionally, while the immediate one below skips the switch if the default environment
    // is already active.
    if (!atOnce) {
        HideLayer(Layer::Lobby);
        ui.Switch(GameEnvironment::Default);
        return;
    }
    HideLayer(Layer::Lobby, 0);
    if (ui.ActiveEnvironment != GameEnvironment::Default) ui.Switch(GameEnvironment::Default);
}

void LobbyView::InGame::ShowMainMenu() {
    HideLayer(Layer::Lobby, 0);
    ShowLayer(Layer::Main, 0);
    FriendInviteHandler::Instance()->ResetFriendInviteView();
    // Fired last, so listeners run after the main layer has been requested and the invite view
    // reset.
    Events::Instance()->FireOnLeftSetupRoom();
}

void LobbyView::InGame::ReturnToParty() {
    FriendInviteHandler::Instance()->ReturnToParty();
}

void LobbyView::InGame::ShowJoinFailed() {
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::JoinRoomFailed);
}

void LobbyView::InGame::HideCustomCreate() {
    HideLayer(Layer::CustomCreate, 0);
}

void LobbyView::InGame::ShowRemoved() {
    InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::WarningText,
                                            ScriptLocalization::InfoBox::YouHaveBeenKicked);
}

}  // namespace fizzwick
