/*
 * Checks what NetworkErrorFlow does when a connection fails, comes back or is replaced by offline
 * play, with no network or menus involved. The tests set the fields of FakeWorld, send events to
 * the flow and compare the commands it gave, in order. Take also empties the log, so each
 * comparison covers only what happened since the last one. Time stands still until Run moves it,
 * which makes retries and deadlines exact.
 */
#include "multiplayer/connection/network_error_flow.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/flow_rig.h"

namespace fizzwick {
namespace {

using namespace testing;
using State = NetworkErrorFlow::State;

/// A connection, a room and a clock that the test moves by hand. What the flow does is written down in `calls`.
struct FakeWorld : NetworkErrorWorld, CallLog {
    // Run advances this by reference and the flow reads it through Now(), so both see the same
    // clock.
    double now = 0;
    // The defaults describe a signed-in player at the main menu, with the connection down and no
    // room or match. A test changes only what its case needs.
    bool watching = true;
    bool initialized = true;
    bool realtimeDisconnected = true;
    bool inRoom = false;
    bool master = false;
    int masterActor = 1;
    bool inMatch = false;
    bool snapshotLoaded = false;
    bool resumable = true;
    bool mainMenu = true;

    double Now() const override { return now; }
    bool Watching() const override { return watching; }

    bool PlayerInitialized() const override { return initialized; }
    void SignInAgain() override { Call("sign in"); }
    void SetOfflineMode(bool offline) override { Call(offline ? "offline mode" : "online mode"); }
    void StartOffline() override { Call("offline start"); }
    void SaveWhatChangedOffline() override { Call("save"); }

    void ConnectRealtime() override { Call("connect"); }
    bool RealtimeDisconnected() const override { return realtimeDisconnected; }
    void TryTheServer() override { Call("try the server"); }
    void DisconnectRealtime() override { Call("disconnect"); }
    void ConnectChat() override { Call("chat"); }
    void ReconnectToExistingMatch() override { Call("rejoin"); }
    bool InRoom() const override { return inRoom; }
    bool IsMaster() const override { return master; }
    int MasterActor() const override { return masterActor; }
    bool IsSpectator() const override { return false; }

    void EndMatches() override { Call("end matches"); }
    bool InMatch() const override { return inMatch; }
    void SetDefaultGameMode() override { Call("default mode"); }
    // The actor's number is logged, so a test can tell whether a new master was asked or the old
    // one again.
    void AskForSnapshot() override { Call("ask " + std::to_string(masterActor)); }
    bool SnapshotLoaded() const override { return snapshotLoaded; }
    bool ResumeFromSnapshot() override {
        // Logged before the result is known, so a failed attempt shows up too: "resume" followed
        // by "give up".
        Call("resume");
        return snapshotLoaded && resumable;
    }
    void GiveUpRejoin() override { Call("give up"); }

    void ShowLoading() override { Call("loading"); }
    void HideLoading() override { Call("loading off"); }
    bool MainMenuShown() const override { return mainMenu; }
    void ReturnToMainMenu() override { Call("menu"); }
    void ShowConnectionBox(bool lost, bool offerOffline) override {
        // Gives, for example, "box no connection" or "box lost or offline", so one string holds
        // both choices.
        Call(fmt::format("box {}{}", lost ? "lost" : "no connection", offerOffline ? " or offline" : ""));
    }
    void ShowBackOnline() override { Call("back online"); }
    void ShowMatch() override { Call("match"); }
};

struct NetworkErrors : Test {
    /// Moves the clock in frames of a tenth of a second.
    void Run(double seconds) { RunFrames(world.now, flow, seconds); }

    // Brings the flow to Disconnected, as a live connection that breaks does, and drops the calls
    // made on the way, so that a test's first Take starts with its own steps.
    void LoseTheConnection() {
        flow.OnEstablishedConnectionFailed();
        flow.OnDisconnected();
        world.Take();
    }

    // Must stay above the flow: members are built in the order of declaration and destroyed in
    // reverse, and the flow is given a reference to this one.
    FakeWorld world;
    NetworkErrorFlow flow{world};
};

// OnConnectFailed leads to "no connection" and OnEstablishedConnectionFailed to "lost". The offer
// to play offline depends on something else, namely whether a reconnect was tried and the lobby
// was not reached.
TEST_F(NetworkErrors, TheBoxOffersTheOfflineStartOnlyOnceAReconnectFailed) {
    flow.OnConnectFailed();
    flow.OnDisconnected();
    EXPECT_THAT(world.Take(), ElementsAre("end matches", "default mode", "menu", "box no connection"));
    EXPECT_EQ(flow.CurrentState(), State::Disconnected);

    flow.Reconnect();
    EXPECT_THAT(world.Take(), ElementsAre("connect", "loading", "default mode"));
    flow.OnEstablishedConnectionFailed();
    flow.OnDisconnected();
    EXPECT_THAT(world.Take(), ElementsAre("end matches", "default mode", "menu", "box lost or offline"));

    // Once the connection has been up again, a reconnect has not failed.
    flow.Reconnect();
    // Reaching the lobby counts as success, so the disconnect that follows is treated as a first
    // one.
    flow.OnJoinedLobby();
    flow.OnDisconnected();
    // Contains compares whole entries, so "box lost or offline" would not pass for "box lost".
    EXPECT_THAT(world.Take(), Contains("box lost"));
}

TEST_F(NetworkErrors, ADisconnectThatIsMeantOrHappensOfflineShowsNothing) {
    // Not watching means that the disconnect was intended, so the flow stays Idle.
    world.watching = false;
    flow.OnDisconnected();
    EXPECT_THAT(world.Take(), IsEmpty());
    EXPECT_EQ(flow.CurrentState(), State::Idle);

    world.watching = true;
    LoseTheConnection();
    flow.GoOffline();
    world.Take();
    flow.OnDisconnected();
    EXPECT_THAT(world.Take(), IsEmpty());
    EXPECT_EQ(flow.CurrentState(), State::Offline);
}

TEST_F(NetworkErrors, AReconnectRejoinsTheMatchAndResumesFromTheMastersSnapshot) {
    LoseTheConnection();
    flow.Reconnect();
    flow.OnRoomListUpdated();
    // "loading" appears twice: Reconnect shows it, and so does the room list's arrival, just
    // before the rejoin.
    EXPECT_THAT(world.Take(), ElementsAre("connect", "loading", "default mode", "loading", "rejoin"));

    world.inRoom = true;
    flow.OnJoinedRoom();
    EXPECT_EQ(flow.CurrentState(), State::Resuming);
    // Two seconds are too short for a second request, hence the single "ask 1" below.
    Run(2);
    world.snapshotLoaded = true;
    // One frame is enough, since the flow looks for the snapshot as time passes and no event
    // announces it.
    Run(0.1);
    EXPECT_THAT(world.Take(), ElementsAre("ask 1", "resume"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);

    // The rooms hear nothing more of it.
    flow.OnRoomListUpdated();
    flow.OnJoinedRoom();
    EXPECT_THAT(world.Take(), IsEmpty());
}

TEST_F(NetworkErrors, ASnapshotIsAskedForAgainAndAtLastGivenUp) {
    LoseTheConnection();
    flow.Reconnect();
    world.inRoom = true;
    flow.OnJoinedRoom();
    // Long enough for the request made on joining and one repeat, both to actor 1.
    Run(4.5);
    world.masterActor = 2;  // A new master is asked at once.
    Run(0.1);
    // Far beyond the deadline. The flow repeats its request to actor 2 twice, makes one last
    // attempt to resume, which fails as no snapshot has loaded, and gives up once.
    Run(60);
    EXPECT_THAT(world.Take(), ElementsAre("connect", "loading", "default mode", "ask 1", "ask 1", "ask 2", "ask 2",
                                          "ask 2", "resume", "give up"));

    // Without anybody to ask, it is given up at once; a disconnect ends the asking.
    flow.Reconnect();
    // The player is now the master, so there is nobody to ask: no "ask" is logged, and giving up
    // needs no time to pass.
    world.master = true;
    flow.OnJoinedRoom();
    EXPECT_THAT(world.Take(), ElementsAre("connect", "loading", "default mode", "resume", "give up"));
    world.master = false;
    flow.Reconnect();
    flow.OnJoinedRoom();
    flow.OnDisconnected();
    world.Take();
    // Had the asking gone on, a further request would fall within these 20 seconds.
    Run(20);
    EXPECT_THAT(world.Take(), IsEmpty());
}

// Signing in takes the place of "connect", and the flow waits in SigningIn until the player is
// initialized.
TEST_F(NetworkErrors, WithoutAnAccountAReconnectSignsInFirst) {
    world.initialized = false;
    LoseTheConnection();
    flow.Reconnect();
    EXPECT_EQ(flow.CurrentState(), State::SigningIn);
    flow.OnPlayerInitialized();
    // The repeated event must have no effect: "loading off" is logged once, and the state stays
    // Rejoining.
    flow.OnPlayerInitialized();
    EXPECT_THAT(world.Take(), ElementsAre("sign in", "loading", "default mode", "loading off"));
    EXPECT_EQ(flow.CurrentState(), State::Rejoining);

    flow.OnRejoinFailed();
    EXPECT_THAT(world.Take(), ElementsAre("loading off"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

TEST_F(NetworkErrors, OfflineTheServerIsTriedFromTheMenuUntilItAnswers) {
    LoseTheConnection();
    flow.GoOffline();
    EXPECT_THAT(world.Take(), ElementsAre("loading off", "offline mode", "menu"));
    // The server is tried about every ten seconds: nothing after 9.5, one try by 10.5.
    Run(9.5);
    EXPECT_THAT(world.Take(), IsEmpty());
    Run(1);
    EXPECT_THAT(world.Take(), ElementsAre("try the server"));
    // The two conditions are tested apart: first away from the menu without a match, then at the
    // menu with one. Either is enough to hold back the tries.
    world.mainMenu = false;
    Run(10);
    world.mainMenu = true;
    world.inMatch = true;
    Run(10);
    EXPECT_THAT(world.Take(), IsEmpty());

    // Back while a match is played offline: that match ends offline.
    flow.OnJoinedLobby();
    // The connection is dropped again and the flow remains offline, so the next try has to wait
    // for the match to end.
    EXPECT_THAT(world.Take(), ElementsAre("disconnect"));
    world.inMatch = false;
    Run(10);
    flow.OnJoinedLobby();
    EXPECT_THAT(world.Take(),
                ElementsAre("try the server", "online mode", "save", "chat", "default mode", "menu", "back online"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);
    // Three times the retry interval, to show that the tries have stopped.
    Run(30);
    EXPECT_THAT(world.Take(), IsEmpty());
}

TEST_F(NetworkErrors, OfflineWithoutAnAccountIsTheOfflineStart) {
    world.initialized = false;
    LoseTheConnection();
    flow.GoOffline();
    // The flow is Idle after an offline start, so unlike in the test above no try follows, however
    // long it runs.
    Run(30);
    EXPECT_THAT(world.Take(), ElementsAre("loading off", "offline start", "menu"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

}  // namespace
}  // namespace fizzwick
