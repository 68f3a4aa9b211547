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

/// A master who is still loading the match does not answer, so it is asked again. In seconds.
constexpr float kSnapshotPatience = 4;
constexpr int kSnapshotAttempts = 5;

/// How often an offline game that lost its server asks whether it is back. In seconds.
constexpr float kServerPatience = 10;

void SwitchEnvironmentNow(GameEnvironment environment) {
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != environment) ui.Switch(environment, 0);
}

void ReturnToMainMenu() {
    UIManager& ui = *UIManager::Instance();
    // Also those that are only about to be shown.
    for (const Layer layer : std::vector(ui.layerStack)) ui.CancelQueued(layer);
    for (const LayerEntry& entry : LayerManager::Instance()->GetAllLayersWithAction(UIAction::Show)) {
        ui.CancelQueued(entry.Layer);
        HideLayer(entry.Layer, 0);
    }
    ShowLayer(Layer::Main, 0);
    if (HasLayer(Layer::DebugStuff)) ShowLayer(Layer::DebugStuff, 0);
    SwitchEnvironmentNow(GameEnvironment::PlayerMenu);
}

bool HasSomebodyToAsk() {
    return Realtime().InRoom() && !Realtime().IsMaster();
}

}  // namespace

void NetworkErrorManager::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnConnectToPhotonFailed, [this] { wasEstablishedConnection_ = false; });
    Listen(events.OnEstablishedPhotonConnectionFailed, [this] { wasEstablishedConnection_ = true; });
    Listen(events.OnPhotonDisconnected, &NetworkErrorManager::OnDisconnected);
    Listen(events.OnPhotonRoomListUpdated, &NetworkErrorManager::TryRejoin);
    Listen(events.OnJoinedPhotonRoom, &NetworkErrorManager::OnJoinedRoom);
    Listen(events.OnJoinedPhotonLobby, &NetworkErrorManager::OnJoinedLobby);
    Listen(events.OnMatchGameStarted, &NetworkErrorManager::OnMatchGameStarted);
    Listen(events.OnReconnectToPreviousMatchFailed, [this] {
        shouldReconnect_ = false;
        LoadingScreenController::Instance()->HideLoading();
    });
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &NetworkErrorManager::OnPlayerInitialized);
}

void NetworkErrorManager::OnDisconnected() {
    resuming_.Stop();
    if (!Enable || wentOffline_) return;
    shouldReconnect_ = false;
    SessionRunner::ShutdownAll();
    // The match, or the tutorial, is over: the menu must not offer its mode, which it has no name for.
    Config::Instance()->SetDefaultGameMode(false);
    ReturnToMainMenu();

    namespace Texts = ScriptLocalization::InfoBox;
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    const ScriptTerm reason =
        wasEstablishedConnection_ ? Texts::LostConnectionToServer : Texts::CouldNotConnectToServer;
    const Wording message(Composer([reason] { return fmt::format("{}\n\n", reason()); }));
    if (!reconnectTried_) {
        box.SetButtonTexts({}, {}, Shared::ReconnectText);
        return box.ShowGeneric(Shared::ErrorText, message, {}, {}, {this, &NetworkErrorManager::Reconnect});
    }
    // The server is still away: the player need not wait for it.
    box.SetButtonTexts(Shared::PlayOfflineText, Shared::QuitText, Shared::ReconnectText);
    box.ShowGeneric(Shared::ErrorText, message, {this, &NetworkErrorManager::GoOffline},
                    {this, [] { App::Current().Quit(); }}, {this, &NetworkErrorManager::Reconnect});
}

void NetworkErrorManager::Reconnect() {
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (backend.PlayerInitialized()) {
        PhotonInitManager::Instance()->ConnectToPhotonServices();
        if (backend.Character) Events::Instance()->FireOnUpdateCharacter(backend.Character->ToString());
    } else {
        reconnectingToPlayFab_ = true;
        backend.Reconnect();
    }
    LoadingScreenController::Instance()->ShowLoading();
    Config::Instance()->SetDefaultGameMode(false);
    shouldReconnect_ = true;
    reconnectTried_ = true;
}

void NetworkErrorManager::GoOffline() {
    LoadingScreenController::Instance()->HideLoading();
    shouldReconnect_ = false;
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (!backend.PlayerInitialized()) {
        // Without an account there is nothing to come back to: this is the offline start, until the next start.
        backend.InitOffline();
        return ReturnToMainMenu();
    }
    // The account stays as it was loaded, and nothing that is played offline is reported.
    backend.IsOfflineMode = true;
    wentOffline_ = true;
    ReturnToMainMenu();
    tryingTheServer_ = StartRoutine(TryTheServer());
}

/// Only from the main menu: what was begun offline, a match or its set-up, ends offline.
bool NetworkErrorManager::MayComeBackOnline() {
    return IsShown(Layer::Main) && !SessionRunner::Default();
}

Routine NetworkErrorManager::TryTheServer() {
    PlayFabManager& backend = *PlayFabManager::Instance();
    while (wentOffline_) {
        co_await Seconds(kServerPatience);
        if (!MayComeBackOnline() || Realtime().State() != services::RealtimeState::Disconnected) continue;
        // Offline the rooms neither connect nor report a failure, so the attempt goes unseen unless it succeeds.
        backend.IsOfflineMode = false;
        RoomManager::Instance()->ConnectToPhoton(backend.Profile.PlayfabID);
        backend.IsOfflineMode = true;
    }
}

void NetworkErrorManager::OnJoinedLobby() {
    reconnectTried_ = false;
    if (!wentOffline_) return;
    // Still offline, the disconnect goes unseen, and the next try comes.
    if (!MayComeBackOnline()) return Realtime().Disconnect();
    wentOffline_ = false;
    tryingTheServer_.Stop();
    PlayFabManager& backend = *PlayFabManager::Instance();
    backend.IsOfflineMode = false;
    // The robot and its abilities may have changed meanwhile, and offline the server heard nothing of it.
    if (backend.CharacterKnown && backend.Character) backend.SetPlayerCharacter(*backend.Character);
    if (std::exchange(backend.AbilitiesUnsaved, false)) backend.SetPlayerSelectedAbilites();
    const PlayerProfile& profile = backend.Profile;
    PhotonChatManager::Instance()->ConnectToPhotonChat(
        profile.PlayfabID,
        {.displayName = profile.DisplayName(), .deviceUniqueIdentifier = PlayFabManager::PublicDeviceIdentifier()});
    Config::Instance()->SetDefaultGameMode(false);
    ReturnToMainMenu();
    ToastNotificationsManager::Instance()->ShowInfo(ScriptLocalization::ToastNotifications::BackOnline);
}

void NetworkErrorManager::OnPlayerInitialized() {
    if (std::exchange(reconnectingToPlayFab_, false)) LoadingScreenController::Instance()->HideLoading();
}

void NetworkErrorManager::TryRejoin() {
    if (!shouldReconnect_) return;
    LoadingScreenController::Instance()->ShowLoading();
    RoomManager::Instance()->ReconnectToExistingMatch();
}

void NetworkErrorManager::OnJoinedRoom() {
    if (std::exchange(shouldReconnect_, false)) resuming_ = StartRoutine(ResumeMatch());
}

Routine NetworkErrorManager::ResumeMatch() {
    FrameSetup& frames = *FrameSetup::Instance();
    for (int attempt = 0; attempt < kSnapshotAttempts && !frames.LoadDone() && HasSomebodyToAsk(); ++attempt) {
        frames.GetCurrentSnapshot();
        const int asked = Realtime().CurrentRoom()->masterActor;
        const double askAgainAt = Time::Now() + kSnapshotPatience;
        co_await Until([&] {
            return frames.LoadDone() || Time::Now() > askAgainAt || !Realtime().InRoom() ||
                   Realtime().CurrentRoom()->masterActor != asked;
        });
    }

    RoomManager& rooms = *RoomManager::Instance();
    if (RuntimePlayer* own = LocalRuntimePlayerManager::Instance()->GetFirstPlayer())
        own->Color = FrameSetup::LastColor();
    if (frames.LoadDone() && rooms.StartMatch(frames.Loaded)) co_return Config::Instance()->SetStatusFromGameMode();
    rooms.LeaveRoom();
    rooms.FailRejoin("Nobody is left to send the match.");
}

void NetworkErrorManager::OnMatchGameStarted(bool lateJoin) {
    if (!lateJoin || RoomManager::Instance()->IsSpectator()) return;
    LoadingScreenController::Instance()->HideLoading();
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::InGameHUD, 0);
    SwitchEnvironmentNow(GameEnvironment::Default);
}

}  // namespace fizzwick
