#include "debug/reconnect/snapshot_game_starter.h"

#include "debug/reconnect/game_state_file_manager.h"
#include "debug/reconnect/harness_match.h"
#include "debug/reconnect/sample_menu.h"
#include "debug/reconnect/ui_room.h"
#include "engine/scene/scene.h"
#include "match/session/frame_setup.h"
#include "multiplayer/realtime.h"

namespace fizzwick::inline MatchReconnect {
namespace {

/// The App's first starter.
struct StarterSlot {
    Ref<SnapshotGameStarter> starter;
};

bool RoomStarted() {
    return Realtime().CurrentRoom()->properties.Get<bool>("START").value_or(false);
}

}  // namespace

Ref<SnapshotGameStarter> SnapshotGameStarter::Instance() {
    return AppState<StarterSlot>().starter;
}

void SnapshotGameStarter::OnStart() {
    if (!AppState<StarterSlot>().starter) AppState<StarterSlot>().starter = Ref(this);
    ResetStarter();
}

void SnapshotGameStarter::OnDestroy() {
    if (AppState<StarterSlot>().starter.Get() == this) AppState<StarterSlot>().starter = {};
}

void SnapshotGameStarter::SnapshotJoinRoom(const std::string& roomName) {
    const std::string room = roomName.empty() ? FrameSetup::LastRoom() : roomName;
    if (room.empty()) return LogWarning("[SnapshotGameStarter] There is no room to go back to.");
    FrameSetup& frames = *FrameSetup::Instance();
    frames.ResetLoadGameSetup();
    frames.SnapshotJoin = true;
    isJoiningRoom_ = true;
    Realtime().JoinRoom(room);
}

void SnapshotGameStarter::LoadGameState(const std::string& fileName) {
    if (!Realtime().IsMaster()) return LogWarning("[SnapshotGameStarter] Only the master resumes a saved match.");
    const std::optional<GameStateWrapper> record =
        GameStateFileManager::LoadFile(fileName.empty() ? std::string(GameStateFileManager::kDefaultName) : fileName);
    if (!record) return;
    FrameSetup::Instance()->SetGameStateData(record->FrameData);
}

void SnapshotGameStarter::ResetStarter() {
    isJoiningRoom_ = gameStarted_ = localGameStarted_ = false;
}

void SnapshotGameStarter::Update() {
    if (localGameStarted_ || !Realtime().InRoom()) return;
    if (isJoiningRoom_) AfterJoin();
    if (!FrameSetup::Instance()->LoadDone()) return;
    StartFromSnapshot();
}

void SnapshotGameStarter::AfterJoin() {
    isJoiningRoom_ = false;
    gameStarted_ = RoomStarted();
    if (gameStarted_) {
        FrameSetup::Instance()->GetCurrentSnapshot();
    } else {
        // Nothing to catch up with: the room screen starts the match with everybody else.
        FrameSetup::Instance()->SnapshotJoin = false;
    }
}

void SnapshotGameStarter::StartFromSnapshot() {
    FrameSetup& frames = *FrameSetup::Instance();
    const lockstep::Snapshot& snapshot = *frames.Loaded;
    if (!RoomStarted() || Realtime().CurrentRoom()->properties.Get<std::string>("MAP").value_or("").empty()) return;
    if (snapshot.data.empty()) {
        LogWarning("[SnapshotGameStarter] The snapshot is empty.");
        return frames.ResetLoadGameSetup();
    }
    LogInfo("Start Snapshotgame Game!");
    LogInfo("[SnapshotGameStarter] From frame {}", snapshot.tick);
    localGameStarted_ = true;
    if (!StartHarnessSession(snapshot)) {
        localGameStarted_ = false;
        return frames.ResetLoadGameSetup();
    }
    UIScreen<UIRoom>::Hide();
    UIScreen<UILeaveGame>::Show();
}

}  // namespace fizzwick::inline MatchReconnect
