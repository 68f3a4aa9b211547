#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

/// When the realtime connection fails, takes the player to the main menu and offers to reconnect. That also leads back
/// into the match that was running, from a snapshot of its master.
class NetworkErrorManager : public SceneSingleton<NetworkErrorManager> {
public:
    /// Off around a disconnect that is meant.
    bool Enable = true;

private:
    void OnEnable() override;
    void OnDisconnected();
    void Reconnect();
    void OnPlayerInitialized();
    void TryRejoin();
    void OnJoinedRoom();
    Routine ResumeMatch();
    void OnMatchGameStarted(bool lateJoin);

    bool wasEstablishedConnection_ = false;
    /// From the box's button until the last match's room is joined, or turns out to be gone.
    bool shouldReconnect_ = false;
    bool reconnectingToPlayFab_ = false;
    RoutineHandle resuming_;
};

}  // namespace fizzwick
