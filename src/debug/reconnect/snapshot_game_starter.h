#pragma once

// Starts the local session from a snapshot: after joining a room whose match runs, or when the master resumes a saved
// match. The room screen starts every other match.

#include <string>

#include "engine/scene.h"

namespace fizzwick::inline MatchReconnect {

class SnapshotGameStarter : public Component {
public:
    /// The first starter that started; empty without one.
    static Ref<SnapshotGameStarter> Instance();

    /// Without a name, the last match's room.
    void SnapshotJoinRoom(const std::string& roomName = {});
    /// For the master: makes the file's frame the match that everybody in the room goes on from.
    void LoadGameState(const std::string& fileName);
    void ResetStarter();

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void AfterJoin();
    void StartFromSnapshot();

    bool isJoiningRoom_ = false;
    bool gameStarted_ = false;
    bool localGameStarted_ = false;
};

}  // namespace fizzwick::inline MatchReconnect
