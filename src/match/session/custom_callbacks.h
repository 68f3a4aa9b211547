#pragma once

#include <optional>

#include "match/session/session_callbacks.h"
#include "simulation/runtime_player.h"

namespace fizzwick {

enum class LoadPriority;

/// The spine of a match on the client. It waits until every player's scene is ready, sends the local players' records
/// and the start command, and tells the bus how far the match has come.
class CustomCallbacks : public SessionCallbacks {
public:
    /// From the start of a replay, or whoever sets it, until the session is destroyed.
    static bool& IsReplay();

private:
    /// What holds for one session only.
    struct Handshake {
        bool isReconnect = false;
        bool sceneLoaded = false;
        /// The others' scenes are no longer waited for.
        bool forced = false;
        bool done = false;
        bool startSent = false;
        std::optional<int> timerID;
        /// The engine's, while the match scene loads.
        std::optional<LoadPriority> loadingBefore;
    };

    void OnEnable() override;
    void OnGameStart(MatchGame& game) override;
    void OnGameStartFromSnapshot(MatchGame& game, int frameNumber) override;
    void OnSceneLoadDone(MatchGame& game) override;
    void OnUpdateView(MatchGame& game) override;
    void OnGameDestroyed(MatchGame& game) override;
    void OnGameFailed(const std::string& reason) override;

    void ForceStart();
    void Advance();
    void UpdateSceneLoaded(MatchGame& game);
    void SendStartCommand(MatchGame& game);
    void StopTimer();
    void RestoreLoadingPriority();

    Handshake handshake_;
};

}  // namespace fizzwick
