#include "multiplayer/connection/network_error_flow.h"

namespace fizzwick {
namespace {

/// What a wait for game time allows for the frame on which it ends.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

void NetworkErrorFlow::Update() {
    if (state_ == State::Resuming) return FollowSnapshot();
    if (state_ != State::Offline || world_.Now() < nextServerTry_ - kTimeTolerance) return;
    nextServerTry_ = world_.Now() + kServerPatience;
    if (MayComeBackOnline() && world_.RealtimeDisconnected()) world_.TryTheServer();
}

void NetworkErrorFlow::OnDisconnected() {
    if (state_ == State::Resuming) state_ = State::Idle;
    if (!world_.Watching() || state_ == State::Offline) return;
    state_ = State::Disconnected;
    world_.EndMatches();
    // The match, or the tutorial, is over: the menu must not offer its mode, which it has no name for.
    world_.SetDefaultGameMode();
    world_.ReturnToMainMenu();
    // Once a reconnect has failed, the server is still away: the player need not wait for it.
    world_.ShowConnectionBox(lostEstablishedConnection_, reconnectTried_);
}

void NetworkErrorFlow::Reconnect() {
    if (world_.PlayerInitialized()) {
        world_.ConnectRealtime();
        state_ = State::Rejoining;
    } else {
        state_ = State::SigningIn;
        world_.SignInAgain();
    }
    world_.ShowLoading();
    world_.SetDefaultGameMode();
    reconnectTried_ = true;
}

void NetworkErrorFlow::GoOffline() {
    world_.HideLoading();
    state_ = State::Idle;
    if (!world_.PlayerInitialized()) {
        // Without an account there is nothing to come back to: this is the offline start, until the next start.
        world_.StartOffline();
        return world_.ReturnToMainMenu();
    }
    // The account stays as it was loaded, and nothing that is played offline is reported.
    world_.SetOfflineMode(true);
    state_ = State::Offline;
    world_.ReturnToMainMenu();
    nextServerTry_ = world_.Now() + kServerPatience;
}

void NetworkErrorFlow::OnJoinedLobby() {
    reconnectTried_ = false;
    if (state_ != State::Offline) return;
    // Only from the main menu: what was begun offline, a match or its set-up, ends offline. Still offline, the
    // disconnect goes unseen, and the next try comes.
    if (!MayComeBackOnline()) return world_.DisconnectRealtime();
    state_ = State::Idle;
    world_.SetOfflineMode(false);
    world_.SaveWhatChangedOffline();
    world_.ConnectChat();
    world_.SetDefaultGameMode();
    world_.ReturnToMainMenu();
    world_.ShowBackOnline();
}

void NetworkErrorFlow::OnPlayerInitialized() {
    if (state_ != State::SigningIn) return;
    state_ = State::Rejoining;
    world_.HideLoading();
}

void NetworkErrorFlow::OnRoomListUpdated() {
    if (!Rejoins()) return;
    world_.ShowLoading();
    world_.ReconnectToExistingMatch();
}

void NetworkErrorFlow::OnRejoinFailed() {
    if (Rejoins()) state_ = State::Idle;
    world_.HideLoading();
}

void NetworkErrorFlow::OnJoinedRoom() {
    if (!Rejoins()) return;
    state_ = State::Resuming;
    snapshotAttempts_ = 0;
    if (!world_.SnapshotLoaded() && HasSomebodyToAsk()) return AskForSnapshot();
    FinishResuming();
}

void NetworkErrorFlow::AskForSnapshot() {
    world_.AskForSnapshot();
    askedMaster_ = world_.MasterActor();
    askAgainAt_ = world_.Now() + kSnapshotPatience;
    FollowSnapshot();
}

void NetworkErrorFlow::FollowSnapshot() {
    const bool answered = world_.SnapshotLoaded() || world_.Now() > askAgainAt_ || !world_.InRoom() ||
                          world_.MasterActor() != askedMaster_;
    if (!answered) return;
    if (++snapshotAttempts_ < kSnapshotAttempts && !world_.SnapshotLoaded() && HasSomebodyToAsk()) {
        return AskForSnapshot();
    }
    FinishResuming();
}

void NetworkErrorFlow::FinishResuming() {
    state_ = State::Idle;
    if (!world_.ResumeFromSnapshot()) world_.GiveUpRejoin();
}

void NetworkErrorFlow::OnMatchGameStarted(bool lateJoin) {
    if (!lateJoin || world_.IsSpectator()) return;
    world_.HideLoading();
    world_.ShowMatch();
}

}  // namespace fizzwick
