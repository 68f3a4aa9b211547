#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

/// When the realtime connection fails, takes the player to the main menu and offers to reconnect. That also leads back
/// into the match that was running, from a snapshot of its master. Once a reconnect has failed, the box also offers to
/// play offline or to quit; offline, the game tries the server now and then from the menu, and is online again by
/// itself once it answers.
class NetworkErrorManager : public SceneSingleton<NetworkErrorManager> {
public:
    /// Off around a disconnect that is meant.
    bool Enable = true;

private:
    void OnEnable() override;
    void OnDisconnected();
    void Reconnect();
    void GoOffline();
    static bool MayComeBackOnline();
    Routine TryTheServer();
    void OnJoinedLobby();
    void OnPlayerInitialized();
    void TryRejoin();
    void OnJoinedRoom();
    Routine ResumeMatch();
    void OnMatchGameStarted(bool lateJoin);

    bool wasEstablishedConnection_ = false;
    /// From the box's button until the last match's room is joined, or turns out to be gone.
    bool shouldReconnect_ = false;
    bool reconnectingToPlayFab_ = false;
    /// The box's button was used, and the connection has not been up since.
    bool reconnectTried_ = false;
    /// The player went on offline while the server was away.
    bool wentOffline_ = false;
    RoutineHandle resuming_;
    RoutineHandle tryingTheServer_;
};

}  // namespace fizzwick
