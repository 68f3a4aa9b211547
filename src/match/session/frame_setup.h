#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "lockstep/snapshot.h"

namespace fizzwick::services {
struct CallTarget;
struct RoomPlayer;
}  // namespace fizzwick::services

namespace fizzwick::inline MatchReconnect {

/// The way back into a running match: it remembers the last room across runs, and fetches the master's verified frame
/// in chunks. Chunks count only when they come from the master, and a request is answered only to its sender.
class FrameSetup : public SceneSingleton<FrameSetup> {
public:
    // The last online match. Each is saved at once.
    static std::string LastRoom();
    static int LastColor();
    static std::string LastPlayerID();
    static void SetLastRoom(std::string room);
    static void SetLastColor(int color);
    static void SetLastPlayerID(std::string playerName);
    static void ClearLastMatchKeys();

    void ResetLoadGameSetup();

    /// Asks the master. Wait for LoadDone; a master without a session does not answer, and a new one must be asked
    /// anew.
    void GetCurrentSnapshot();

    /// The running session's verified frame. A saved game is numbered as the first frame of a match.
    static lockstep::Snapshot GetFrameData(bool isSavingGame);

    /// For the master: makes a saved game the frame that the whole room starts from.
    void SetGameStateData(Bytes data);

    bool LoadDone() const { return Loaded.has_value(); }

    /// What arrived, to start the session from.
    std::optional<lockstep::Snapshot> Loaded;
    /// A saved game is being loaded into this room.
    bool IsLoadGame = false;
    bool SnapshotJoin = false;

private:
    void OnEnable() override;
    void OnCall(const services::RoomPlayer& sender, const std::string& method, const Bytes& argument);
    static void SnapshotRequested(const services::RoomPlayer& player);
    static void SendSnapshot(const lockstep::Snapshot& snapshot, services::CallTarget target);
    void ReceiveSnap(ByteView data);

    std::vector<lockstep::SnapshotChunk> chunks_;
};

}  // namespace fizzwick::inline MatchReconnect
