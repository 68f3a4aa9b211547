/*
 * Stores the last room, colour and player id in the preferences, and carries frames between
 * clients as calls in the room. A returning client calls GetCurrentSnapshot; the master's OnCall
 * answers through SendSnapshot, and ReceiveSnap gathers the chunks until Loaded can be filled. A
 * saved game takes the same path from SetGameStateData, but goes to the whole room without being
 * asked for.
 */
#include "match/session/frame_setup.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"

namespace fizzwick::inline MatchReconnect {
namespace {

using lockstep::Snapshot;
using lockstep::SnapshotChunk;
using services::CallTarget;

constexpr std::string_view kLastRoomKey = "LAST_ROOM_KEY";
constexpr std::string_view kLastColorKey = "LAST_COLOR_KEY";
constexpr std::string_view kLastPlayerIdKey = "LAST_PLAYER_ID_KEY";

constexpr const char* kSnapshotRequested = "SnapshotRequested";
constexpr const char* kReceiveSnap = "ReceiveSnap";
constexpr const char* kSetLoadGame = "SetLoadGame";

// The division rounds down, so one is added for the remainder: 1000 bytes in chunks of 300 would
// need 3 + 1 = 4.
constexpr size_t kMostChunks = Snapshot::kMaxSize / SnapshotChunk::kMaxDataSize + 1;

}  // namespace

std::string FrameSetup::LastRoom() {
    return Preferences::Current().GetText(kLastRoomKey);
}

int FrameSetup::LastColor() {
    return Preferences::Current().GetInt(kLastColorKey);
}

std::string FrameSetup::LastPlayerID() {
    return Preferences::Current().GetText(kLastPlayerIdKey);
}

void FrameSetup::SetLastRoom(std::string room) {
    Preferences::Current().SetText(kLastRoomKey, std::move(room));
    Preferences::Current().Save();
}

void FrameSetup::SetLastColor(int color) {
    Preferences::Current().SetInt(kLastColorKey, color);
    Preferences::Current().Save();
}

void FrameSetup::SetLastPlayerID(std::string playerName) {
    Preferences::Current().SetText(kLastPlayerIdKey, std::move(playerName));
    Preferences::Current().Save();
}

// Nothing is kept of them in memory either: a later reconnect in the same run would look for the room that is gone.
void FrameSetup::ClearLastMatchKeys() {
    for (const std::string_view key : {kLastRoomKey, kLastColorKey, kLastPlayerIdKey}) {
        Preferences::Current().Delete(key);
    }
}

// Half a transfer must go too, or its chunks would stand in front of those of the next one.
void FrameSetup::ResetLoadGameSetup() {
    Loaded.reset();
    IsLoadGame = SnapshotJoin = false;
    chunks_.clear();
}

void FrameSetup::GetCurrentSnapshot() {
    Realtime().Call(CallTarget::Master(), kSnapshotRequested);
}

Snapshot FrameSetup::GetFrameData(bool isSavingGame) {
    const MatchGame* game = RunningGame();
    if (!game) throw Error("no match is running");
    Snapshot snapshot = game->TakeSnapshot();
    // The state stays as it was taken and just its number changes: with a window of 60, a save
    // made at tick 900 is numbered 60. SetGameStateData gives the loaded bytes their number from
    // the same setting.
    if (isSavingGame) snapshot.tick = game->Config().RollbackWindow;
    return snapshot;
}

// The calls go to the others, so the master fills its own Loaded and IsLoadGame here. The flag is
// sent ahead of the chunks, so that a client that handles them in that order knows about the saved
// game before LoadDone turns true.
void FrameSetup::SetGameStateData(Bytes data) {
    Loaded = Snapshot{SessionRunner::DefaultSessionConfig().RollbackWindow, std::move(data)};
    IsLoadGame = true;
    Realtime().Call(CallTarget::Others(), kSetLoadGame, Bytes{1});
    SendSnapshot(*Loaded, CallTarget::Others());
}

void FrameSetup::OnEnable() {
    Listen(Realtime().OnCall, &FrameSetup::OnCall);
    // The rest of the old master's transfer will never come.
    Listen(Realtime().OnMasterChanged, [this] { chunks_.clear(); });
}

void FrameSetup::OnCall(const services::RoomPlayer& sender, const std::string& method, const Bytes& argument) {
    if (method == kSnapshotRequested) return SnapshotRequested(sender);
    if (method != kReceiveSnap && method != kSetLoadGame) return;
    if (!sender.isMaster) return LogWarning("[FrameSetup] Ignored {} from a player who is not the master", method);

    if (method == kReceiveSnap) {
        ReceiveSnap(argument);
    } else {
        // A single byte of 1 sets the flag; any other argument, an empty one included, clears it.
        IsLoadGame = argument == Bytes{1};
    }
}

void FrameSetup::SnapshotRequested(const services::RoomPlayer& player) {
    const MatchGame* game = RunningGame();
    // Checked before GetFrameData, which throws without a match. A refusal sends nothing back, so
    // the asker's LoadDone does not change.
    if (!game || game->HasEnded() || game->Mode() != SessionMode::Multiplayer) {
        return LogWarning("[FrameSetup] Asked for a snapshot without a running match");
    }
    SendSnapshot(GetFrameData(false), CallTarget::Player(player));
}

void FrameSetup::SendSnapshot(const Snapshot& snapshot, CallTarget target) {
    for (const SnapshotChunk& chunk : EncodeSnapshot(snapshot)) {
        Realtime().Call(target, kReceiveSnap, chunk.ToByteArray());
    }
}

// Chunks are kept in order of arrival, and the early return leaves them for the next call. After
// the last chunk or a FormatError the list is emptied. Loaded is assigned once decoding has
// succeeded, so a broken transfer leaves its earlier value alone.
void FrameSetup::ReceiveSnap(ByteView data) {
    try {
        if (chunks_.size() == kMostChunks) throw FormatError("it has no end");
        chunks_.push_back(SnapshotChunk::FromByteArray(data));
        if (!chunks_.back().Last) return;
        LogInfo("Last snapshot received");
        Loaded = DecodeSnapshot(chunks_);
    } catch (const FormatError& error) {
        LogWarning("[FrameSetup] Dropped a snapshot: {}", error.what());
    }
    chunks_.clear();
}

}  // namespace fizzwick::inline MatchReconnect
