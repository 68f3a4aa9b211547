/*
 * Carries out what the connection flow decides. OnEnable() turns the messages of the bus and the
 * gateway into calls on flow_, and the flow calls back through the overrides, which act on the
 * gateway, the realtime client, the match and the screens. The steps and their order are the
 * flow's; here is only how each is done. The state they share lies mostly in the gateway: offline
 * mode, the character and the unsaved abilities.
 */
#include "multiplayer/connection/network_error_manager.h"

#include "backend/play_fab_manager.h"
#include "backend/records/character.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/loading_screen_controller.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "match/session/frame_setup.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

PlayFabManager& Gateway() {
    return *PlayFabManager::Instance();
}

void SwitchEnvironmentNow(GameEnvironment environment) {
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != environment) ui.Switch(environment, 0);
}

}  // namespace

void NetworkErrorManager::OnEnable() {
    Events& events = *Events::Instance();
    // The two failure messages only set the flag by which OnDisconnected() words the box, so they
    // count only if they are raised before the disconnect.
    Listen(events.OnConnectToPhotonFailed, [this] { flow_.OnConnectFailed(); });
    Listen(events.OnEstablishedPhotonConnectionFailed, [this] { flow_.OnEstablishedConnectionFailed(); });
    Listen(events.OnPhotonDisconnected, [this] { flow_.OnDisconnected(); });
    Listen(events.OnPhotonRoomListUpdated, [this] { flow_.OnRoomListUpdated(); });
    Listen(events.OnJoinedPhotonRoom, [this] { flow_.OnJoinedRoom(); });
    Listen(events.OnJoinedPhotonLobby, [this] { flow_.OnJoinedLobby(); });
    Listen(events.OnMatchGameStarted, [this](bool lateJoin) { flow_.OnMatchGameStarted(lateJoin); });
    Listen(events.OnReconnectToPreviousMatchFailed, [this] { flow_.OnRejoinFailed(); });
    Listen(Gateway().OnPlayerInitialized, [this] { flow_.OnPlayerInitialized(); });
}

double NetworkErrorManager::Now() const {
    return Time::Now();
}

bool NetworkErrorManager::PlayerInitialized() const {
    return Gateway().PlayerInitialized();
}

void NetworkErrorManager::SignInAgain() {
    // No realtime connect is needed after this: OnPlayerInitialized, which takes the flow from
    // SigningIn to Rejoining, also makes PhotonInitManager connect.
    Gateway().Reconnect();
}

void NetworkErrorManager::SetOfflineMode(bool offline) {
    Gateway().IsOfflineMode = offline;
}

void NetworkErrorManager::StartOffline() {
    Gateway().InitOffline();
}

void NetworkErrorManager::SaveWhatChangedOffline() {
    PlayFabManager& backend = Gateway();
    // The character is sent whenever it is known, changed or not; the abilities only when they are
    // marked as unsaved. The exchange clears that mark as it reads it, so one change is sent once.
    if (backend.CharacterKnown && backend.Character) backend.SetPlayerCharacter(*backend.Character);
    if (std::exchange(backend.AbilitiesUnsaved, false)) backend.SetPlayerSelectedAbilites();
}

void NetworkErrorManager::ConnectRealtime() {
    PhotonInitManager::Instance()->ConnectToPhotonServices();
    if (Gateway().Character) Events::Instance()->FireOnUpdateCharacter(Gateway().Character->ToString());
}

bool NetworkErrorManager::RealtimeDisconnected() const {
    return Realtime().State() == services::RealtimeState::Disconnected;
}

// Offline the rooms neither connect nor report a failure, so the attempt goes unseen unless it succeeds.
void NetworkErrorManager::TryTheServer() {
    PlayFabManager& backend = Gateway();
    backend.IsOfflineMode = false;
    RoomManager::Instance()->ConnectToPhoton(backend.Profile.PlayfabID);
    // Set again at once, without waiting for the outcome: the game stays offline until
    // OnJoinedLobby() ends that through SetOfflineMode(false).
    backend.IsOfflineMode = true;
}

void NetworkErrorManager::DisconnectRealtime() {
    Realtime().Disconnect();
}

void NetworkErrorManager::ConnectChat() {
    // TryTheServer() connects the rooms alone, so on the way back from offline the chat has to be
    // connected separately.
    const PlayerProfile& profile = Gateway().Profile;
    PhotonChatManager::Instance()->ConnectToPhotonChat(
        profile.PlayfabID,
        {.displayName = profile.DisplayName(), .deviceUniqueIdentifier = PlayFabManager::PublicDeviceIdentifier()});
}

void NetworkErrorManager::ReconnectToExistingMatch() {
    RoomManager::Instance()->ReconnectToExistingMatch();
}

bool NetworkErrorManager::InRoom() const {
    return Realtime().InRoom();
}

bool NetworkErrorManager::IsMaster() const {
    return Realtime().IsMaster();
}

int NetworkErrorManager::MasterActor() const {
    // Without a room there is no master to read, hence -1. The flow compares this with the master
    // it asked, and a difference ends the wait for that one's snapshot.
    return Realtime().InRoom() ? Realtime().CurrentRoom()->masterActor : -1;
}

bool NetworkErrorManager::IsSpectator() const {
    return RoomManager::Instance()->IsSpectator();
}

void NetworkErrorManager::EndMatches() {
    SessionRunner::ShutdownAll();
}

bool NetworkErrorManager::InMatch() const {
    // As long as a default runner exists, the flow does not come back online, even with the main
    // menu shown.
    return SessionRunner::Default() != nullptr;
}

void NetworkErrorManager::SetDefaultGameMode() {
    Config::Instance()->SetDefaultGameMode(false);
}

void NetworkErrorManager::AskForSnapshot() {
    FrameSetup::Instance()->GetCurrentSnapshot();
}

bool NetworkErrorManager::SnapshotLoaded() const {
    return FrameSetup::Instance()->LoadDone();
}

bool NetworkErrorManager::ResumeFromSnapshot() {
    FrameSetup& frames = *FrameSetup::Instance();
    // Comes before StartMatch(), so that the match starts with the colour already on the player.
    if (RuntimePlayer* own = LocalRuntimePlayerManager::Instance()->GetFirstPlayer())
        own->Color = FrameSetup::LastColor();
    // LoadDone() is tested first, so StartMatch() is never handed a snapshot that has not finished
    // loading. On false the flow gives up the rejoin.
    if (!frames.LoadDone() || !RoomManager::Instance()->StartMatch(frames.Loaded)) return false;
    // Only once the match has started: a failed resume must leave the status alone.
    Config::Instance()->SetStatusFromGameMode();
    return true;
}

void NetworkErrorManager::GiveUpRejoin() {
    // The flow is already Idle when it calls this, so whatever leaving and failing raise finds no
    // rejoin in progress.
    RoomManager& rooms = *RoomManager::Instance();
    rooms.LeaveRoom();
    rooms.FailRejoin("Nobody is left to send the match.");
}

void NetworkErrorManager::ShowLoading() {
    LoadingScreenController::Instance()->ShowLoading();
}

void NetworkErrorManager::HideLoading() {
    LoadingScreenController::Instance()->HideLoading();
}

bool NetworkErrorManager::MainMenuShown() const {
    return IsShown(Layer::Main);
}

void NetworkErrorManager::ReturnToMainMenu() {
    // The loop over the stack walks a copy, so cancelling may change the stack meanwhile.
    UIManager& ui = *UIManager::Instance();
    // Also those that are only about to be shown.
    for (const Layer layer : std::vector(ui.layerStack)) ui.CancelQueued(layer);
    for (const LayerEntry& entry : LayerManager::Instance()->GetAllLayersWithAction(UIAction::Show)) {
        ui.CancelQueued(entry.Layer);
        HideLayer(entry.Layer, 0);
    }
    // Must follow the loop, which hides every layer that is shown, the main menu included.
    ShowLayer(Layer::Main, 0);
    // The loop hid this one too if it was up. Not every build need have it, so it is asked for
    // first.
    if (HasLayer(Layer::DebugStuff)) ShowLayer(Layer::DebugStuff, 0);
    SwitchEnvironmentNow(GameEnvironment::PlayerMenu);
}

void NetworkErrorManager::ShowConnectionBox(bool lost, bool offerOffline) {
    namespace Texts = ScriptLocalization::InfoBox;
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    const ScriptTerm reason = lost ? Texts::LostConnectionToServer : Texts::CouldNotConnectToServer;
    // The term is captured rather than its text, so the words are looked up each time the message
    // is composed.
    const Wording message(Composer([reason] { return fmt::format("{}\n\n", reason()); }));
    const Callback<> reconnect{this, [this] { flow_.Reconnect(); }};
    if (!offerOffline) {
        // Texts and callbacks take the three buttons in the same order, with reconnecting last.
        // The first two are left empty here, as there has been no failed reconnect yet.
        box.SetButtonTexts({}, {}, Shared::ReconnectText);
        return box.ShowGeneric(Shared::ErrorText, message, {}, {}, reconnect);
    }
    // Offline, quit, reconnect: the callbacks below must keep this order, or a button does what
    // another one says.
    box.SetButtonTexts(Shared::PlayOfflineText, Shared::QuitText, Shared::ReconnectText);
    box.ShowGeneric(Shared::ErrorText, message, {this, [this] { flow_.GoOffline(); }},
                    {this, [] { App::Current().Quit(); }}, reconnect);
}

void NetworkErrorManager::ShowBackOnline() {
    ToastNotificationsManager::Instance()->ShowInfo(ScriptLocalization::ToastNotifications::BackOnline);
}

void NetworkErrorManager::ShowMatch() {
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::InGameHUD, 0);
    SwitchEnvironmentNow(GameEnvironment::Default);
}

}  // namespace fizzwick
