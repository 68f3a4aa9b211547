#pragma once

namespace fizzwick {

/// All that the way back from a lost connection reads and does outside itself: the clock, the gateway, the realtime
/// client and its room, the match and the screens. The game fills it in; tests give a fake.
class NetworkErrorWorld {
public:
    virtual ~NetworkErrorWorld() = default;

    /// Game time in seconds.
    virtual double Now() const = 0;
    /// False around a disconnect that is meant, which takes the player nowhere.
    virtual bool Watching() const = 0;

    // The gateway.
    virtual bool PlayerInitialized() const = 0;
    /// Signs in again, which loads the account and raises the gateway's OnPlayerInitialized.
    virtual void SignInAgain() = 0;
    virtual void SetOfflineMode(bool offline) = 0;
    /// The offline start, for a player who has no account loaded.
    virtual void StartOffline() = 0;
    /// Saves the robot and the abilities, which may have changed while the server heard nothing.
    virtual void SaveWhatChangedOffline() = 0;

    // The realtime client.
    virtual void ConnectRealtime() = 0;
    virtual bool RealtimeDisconnected() const = 0;
    /// Tries the server once, from a game that is offline.
    virtual void TryTheServer() = 0;
    virtual void DisconnectRealtime() = 0;
    virtual void ConnectChat() = 0;
    virtual void ReconnectToExistingMatch() = 0;
    virtual bool InRoom() const = 0;
    virtual bool IsMaster() const = 0;
    /// The room's master, as asked for the snapshot.
    virtual int MasterActor() const = 0;
    virtual bool IsSpectator() const = 0;

    // The match.
    /// Ends whatever match or tutorial was running.
    virtual void EndMatches() = 0;
    /// A match, or its set-up, is running on this device.
    virtual bool InMatch() const = 0;
    virtual void SetDefaultGameMode() = 0;
    virtual void AskForSnapshot() = 0;
    virtual bool SnapshotLoaded() const = 0;
    /// Starts the match from the snapshot that came, if one did. False when there is none, or it cannot start.
    virtual bool ResumeFromSnapshot() = 0;
    /// Leaves the room, and tells the game that the match cannot be had.
    virtual void GiveUpRejoin() = 0;

    // The screens.
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    virtual bool MainMenuShown() const = 0;
    /// Cancels every screen on its way, and shows the main menu.
    virtual void ReturnToMainMenu() = 0;
    /// The box that offers to reconnect; `lost` when the connection had been up. After a reconnect that failed it also
    /// offers to go on offline, or to quit.
    virtual void ShowConnectionBox(bool lost, bool offerOffline) = 0;
    virtual void ShowBackOnline() = 0;
    /// From the main menu into the match that was joined late.
    virtual void ShowMatch() = 0;
};

/// The way back from a lost realtime connection, as one state machine: the box that offers to reconnect, signing in
/// again, rejoining the room of the match that was running and resuming it from a snapshot of its master, or going on
/// offline and trying the server now and then until it answers. Its manager forwards the bus's messages, the frames
/// and the box's buttons to it.
class NetworkErrorFlow {
public:
    enum class State {
        /// Connected, or at least nothing to come back to.
        Idle,
        /// The box is up, and the player has not chosen.
        Disconnected,
        /// Reconnecting, without an account: signing in first.
        SigningIn,
        /// Reconnecting, until the last match's room is joined, or turns out to be gone.
        Rejoining,
        /// In the room again, asking its master for a snapshot of the match.
        Resuming,
        /// The player went on offline while the server was away. The server is tried from the main menu, now and then.
        Offline,
    };

    /// A master who is still loading the match does not answer, so it is asked again. In seconds.
    static constexpr double kSnapshotPatience = 4;
    static constexpr int kSnapshotAttempts = 5;
    /// How often an offline game that lost its server asks whether it is back. In seconds.
    static constexpr double kServerPatience = 10;

    explicit NetworkErrorFlow(NetworkErrorWorld& world) : world_(world) {}

    State CurrentState() const { return state_; }

    /// Every frame: runs the waits that have passed.
    void Update();

    // The box's buttons.
    void Reconnect();
    void GoOffline();

    // The bus.
    void OnConnectFailed() { lostEstablishedConnection_ = false; }
    void OnEstablishedConnectionFailed() { lostEstablishedConnection_ = true; }
    void OnDisconnected();
    void OnRoomListUpdated();
    void OnJoinedRoom();
    void OnJoinedLobby();
    void OnRejoinFailed();
    void OnPlayerInitialized();
    void OnMatchGameStarted(bool lateJoin);

private:
    bool Rejoins() const { return state_ == State::SigningIn || state_ == State::Rejoining; }
    bool MayComeBackOnline() const { return world_.MainMenuShown() && !world_.InMatch(); }
    bool HasSomebodyToAsk() const { return world_.InRoom() && !world_.IsMaster(); }

    void AskForSnapshot();
    /// Asks again, or resumes, once the master answered, changed or the patience ran out.
    void FollowSnapshot();
    void FinishResuming();

    NetworkErrorWorld& world_;
    State state_ = State::Idle;
    bool lostEstablishedConnection_ = false;
    /// The box's button was used, and the connection has not been up since.
    bool reconnectTried_ = false;

    /// While resuming: the attempts made, the master asked and when it is asked again.
    int snapshotAttempts_ = 0;
    int askedMaster_ = 0;
    double askAgainAt_ = 0;
    /// While offline: when the server is tried next.
    double nextServerTry_ = 0;
};

}  // namespace fizzwick
