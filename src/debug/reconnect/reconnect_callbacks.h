#pragma once

#include "match/session/session_callbacks.h"

namespace fizzwick::inline MatchReconnect {

/// Remembers the room of every match that starts, for the way back into it, and clears the snapshot state after.
class ReconnectCallbacks : public SessionCallbacks {
private:
    void OnGameStart(MatchGame& game) override;
    void OnGameStartFromSnapshot(MatchGame& game, int frameNumber) override;
    void OnGameDestroyed(MatchGame& game) override;
};

}  // namespace fizzwick::inline MatchReconnect
