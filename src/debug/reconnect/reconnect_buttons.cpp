/*
 * Ties buttons to the code that does their work. Reconnecting and loading go to the snapshot
 * starter, saving goes to the file manager. ReconnectTest takes a longer path: a click asks the
 * room manager for the old match and raises a flag, the next joined room uses the flag up and asks
 * for a snapshot, and a routine waits for that snapshot before it starts the match.
 */
#include "debug/reconnect/reconnect_buttons.h"

#include "debug/reconnect/game_state_file_manager.h"
#include "debug/reconnect/snapshot_game_starter.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/frame_setup.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick::inline MatchReconnect {

void ReconnectButton::Describe(Fields& fields) {
    fields.Action("Reconnect", &ReconnectButton::Reconnect);
}

void ReconnectButton::Reconnect() {
    // No name is passed, so the starter falls back on the last room. Without a starter the click
    // does nothing.
    if (const Ref<SnapshotGameStarter> starter = SnapshotGameStarter::Instance()) starter->SnapshotJoinRoom();
}

void SaveGameButton::Describe(Fields& fields) {
    fields.Required("inputField", inputField_);
    fields.Action("SaveGameState", &SaveGameButton::SaveGameState);
}

void SaveGameButton::OnStart() {
    if (!Realtime().IsMaster()) SetActive(false);
}

void SaveGameButton::SaveGameState() {
    // The default goes into the field itself, so the player sees which file was written.
    if (inputField_->Text().empty()) inputField_->SetText(GameStateFileManager::kDefaultName);
    GameStateFileManager::SaveGameState(inputField_->Text());
}

void SnapshotJoinButton::Describe(Fields& fields) {
    fields.Required("FileNameField", fileNameField_);
    fields.Action("LoadGameStateFile", &SnapshotJoinButton::LoadGameStateFile);
}

void SnapshotJoinButton::LoadGameStateFile() {
    if (const Ref<SnapshotGameStarter> starter = SnapshotGameStarter::Instance()) {
        // An empty field is passed on as it is; the starter puts the default name in its place.
        starter->LoadGameState(fileNameField_->Text());
    }
}

void ReconnectTest::Describe(Fields& fields) {
    fields.Needs<Button>();
}

void ReconnectTest::OnStart() {
    button_ = Get<Button>();
    Listen(button_->onClick, &ReconnectTest::OnButtonClicked);
    Listen(Events::Instance()->OnJoinedPhotonRoom, &ReconnectTest::OnJoinedPhotonRoom);
    Listen(Events::Instance()->OnMatchGameStarted, &ReconnectTest::OnGameStarted);
    // Or the next room that the player joins, for whatever reason, would be taken for the old match.
    Listen(Events::Instance()->OnReconnectToPreviousMatchFailed, [this] { reconnect_ = false; });
}

void ReconnectTest::OnButtonClicked() {
    RoomManager::Instance()->ReconnectToExistingMatch();
    reconnect_ = true;
}

void ReconnectTest::OnJoinedPhotonRoom() {
    // Read and cleared in one step, so one click accounts for one joined room at most.
    if (!std::exchange(reconnect_, false)) return;
    FrameSetup::Instance()->GetCurrentSnapshot();
    StartRoutine(StartWhenLoaded());
}

Routine ReconnectTest::StartWhenLoaded() {
    FrameSetup& frames = *FrameSetup::Instance();
    // Leaving the room ends the wait too, or the routine would go on for a snapshot of a room that
    // is gone. The check below tells the two endings apart.
    co_await Until([&frames] { return frames.LoadDone() || !Realtime().InRoom(); });
    if (!frames.LoadDone()) co_return;
    if (RuntimePlayer* own = LocalRuntimePlayerManager::Instance()->GetFirstPlayer())
        own->Color = FrameSetup::LastColor();
    RoomManager::Instance()->StartMatch(frames.Loaded);
}

void ReconnectTest::OnGameStarted(bool lateJoin) {
    // A match joined from its beginning is left to other code; only a late join switches the
    // layers here.
    if (!lateJoin) return;
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::InGameHUD, 0);
    // The harness has switched already, when it started the session.
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != GameEnvironment::Default) ui.Switch(GameEnvironment::Default, 0);
}

}  // namespace fizzwick::inline MatchReconnect
