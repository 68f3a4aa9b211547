/*
 * Takes a match up from a snapshot, by one of two ways. SnapshotJoinRoom goes back to a room and,
 * once inside, asks for the running match's snapshot; LoadGameState reads a file and hands its
 * frame to FrameSetup. Both meet in Update, which polls FrameSetup until the load is done and then
 * starts the session. The flags hold back a second start, and ResetStarter clears them when a game
 * is destroyed.
 */
#include "debug/reconnect/snapshot_game_starter.h"

#include "debug/reconnect/game_state_file_manager.h"
#include "debug/reconnect/harness_match.h"
#include "debug/reconnect/sample_menu.h"
#include "debug/reconnect/ui_room.h"
#include "engine/scene.h"
#include "framework/net/realtime.h"
#include "match/session/frame_setup.h"

namespace fizzwick::inline MatchReconnect {
namespace {

/// The App's first starter.
struct StarterSlot {
    Ref<SnapshotGameStarter> starter;
};

// Needs a current room. Update returns early outside one, so its callers here have one.
bool RoomStarted() {
    return Realtime().CurrentRoom()->properties.Get<bool>("START").value_or(false);
}

}  // namespace

Ref<SnapshotGameStarter> SnapshotGameStarter::Instance() {
    return AppState<StarterSlot>().starter;
}

void SnapshotGameStarter::OnStart() {
    // A later starter doesn't take the slot from the first.
    if (!AppState<StarterSlot>().starter) AppState<StarterSlot>().starter = Ref(this);
    ResetStarter();
}

void SnapshotGameStarter::OnDestroy() {
    // Only the starter in the slot empties it, so destroying another one leaves Instance() as it
    // was.
    if (AppState<StarterSlot>().starter.Get() == this) AppState<StarterSlot>().starter = {};
}

void SnapshotGameStarter::SnapshotJoinRoom(const std::string& roomName) {
    const std::string room = roomName.empty() ? FrameSetup::LastRoom() : roomName;
    if (room.empty()) return LogWarning("[SnapshotGameStarter] There is no room to go back to.");
    FrameSetup& frames = *FrameSetup::Instance();
    frames.ResetLoadGameSetup();
    // Set before the join, because UIRoom holds its own start back while this is set.
    frames.SnapshotJoin = true;
    isJoiningRoom_ = true;
    Realtime().JoinRoom(room);
}

void SnapshotGameStarter::LoadGameState(const std::string& fileName) {
    if (!Realtime().IsMaster()) return LogWarning("[SnapshotGameStarter] Only the master resumes a saved match.");
    const std::optional<GameStateWrapper> record =
        GameStateFileManager::LoadFile(fileName.empty() ? std::string(GameStateFileManager::kDefaultName) : fileName);
    if (!record) return;
    // Checked before the room's properties change, so a refused file leaves the room as it was.
    if (const std::string why = WhyNotResumable(record->FrameData); !why.empty()) {
        LogWarning("[SnapshotGameStarter] {}", why);
        return UIDialog::Say(why);
    }
    // So that the room names the arena that its match goes on on.
    const std::string map = MapSceneOf(record->FrameData);
    Realtime().SetRoomProperties({{"MAP", map}, {"MAP-GUID", MapGuidOf(map)}});
    FrameSetup::Instance()->SetGameStateData(record->FrameData);
}

void SnapshotGameStarter::ResetStarter() {
    isJoiningRoom_ = gameStarted_ = localGameStarted_ = false;
}

void SnapshotGameStarter::Update() {
    const FrameSetup& frames = *FrameSetup::Instance();
    // A resumed match starts everybody again, those who came back from a snapshot too.
    if ((localGameStarted_ && !frames.IsLoadGame) || !Realtime().InRoom()) return;
    if (isJoiningRoom_) AfterJoin();
    if (!frames.LoadDone()) return;
    StartFromSnapshot();
}

void SnapshotGameStarter::AfterJoin() {
    // Cleared at once, so one join asks for one snapshot.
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
    // The snapshot stays where it is until the room has both properties; each later Update tries
    // again.
    if (!RoomStarted() || Realtime().CurrentRoom()->properties.Get<std::string>("MAP").value_or("").empty()) return;
    // Taken: only the next snapshot, or the next resumed match, starts the session again.
    FrameSetup& frames = *FrameSetup::Instance();
    // Moved out ahead of the reset, which clears the way for the next load.
    lockstep::Snapshot snapshot = std::move(*frames.Loaded);
    frames.ResetLoadGameSetup();
    if (snapshot.data.empty()) return LogWarning("[SnapshotGameStarter] The snapshot is empty.");
    LogInfo("Start Snapshotgame Game!");
    LogInfo("[SnapshotGameStarter] From frame {}", snapshot.tick);
    // Assigned after the call returns, so a ResetStarter while the old session shuts down can't
    // wipe the new value.
    localGameStarted_ = StartHarnessSession(std::move(snapshot));
    if (!localGameStarted_) return;
    // Reached only after a successful start; otherwise the screens stay as they are.
    UIScreen<UIRoom>::Hide();
    UIScreen<UILeaveGame>::Show();
}

}  // namespace fizzwick::inline MatchReconnect
