/*
 * Tests LobbyFlow, which takes a player from the search for a room to the start of the match,
 * against a fake room and a clock moved by hand. The fake logs what the flow asks for, but asking
 * for a room does not put the player in it: the test sets the fields and then makes the callback
 * that reports the change. The fields come first, because the flow reads the world while it
 * handles the callback. A matchmade room waits, seats bots and counts down; a custom room gathers
 * until its owner starts it, and its players may meet again in a rematch room.
 */
#include "multiplayer/lobby/lobby_flow.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "framework/records/room_keys.h"
#include "support/flow_rig.h"

namespace fizzwick {
namespace {

using namespace testing;
using State = LobbyFlow::State;

/// A room and a clock that the test moves by hand. What the flow asks of the world is written down in `calls`.
struct FakeWorld : LobbyWorld, CallLog {
    double now = 0;
    GameplayStatus status = GameplayStatus::OnlineEight;
    // Set by the tests alone. LeaveRoom does not touch it, so a test decides when the way back to
    // the lobby is complete.
    bool inLobby = true;
    bool inRoom = false;
    bool master = true;
    bool covered = false;
    bool localGame = false;
    // The result of StartMatch, which is logged whatever the result.
    bool startable = true;
    bool tagKnown = true;
    // What the room list says of a rematch room; Missing lets the flow make it.
    ListedRoom listed = ListedRoom::Missing;
    int maxSlots = 8;
    // The wait in seconds before bots are seated. Three closing seconds come on top, so a room
    // that is not full opens at "Starting in 8".
    int lobbyTime = 5;
    int roomTimer = -1;
    // The order counts, as this list also serves as the one with the master first. The local
    // player is "me".
    std::vector<std::string> room{"me"};
    // The transparent comparison lets a plain C string be looked up without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> roomTexts;
    // One number for each of the eight places. Bots take them from the back, so those at the front
    // are left to the players: with two players, 17 down to 12 are used.
    std::vector<int32_t> botNumbers{10, 11, 12, 13, 14, 15, 16, 17};
    // How many bots SeatBot accepts before it reports that no podium is free, counted from the
    // last ClearSlots.
    int podiums = 7;
    int seated = 0;

    double Now() const override { return now; }
    GameplayStatus Status() const override { return status; }

    bool InLobby() const override { return inLobby; }
    bool InRoom() const override { return inRoom; }
    bool IsMaster() const override { return master; }
    // Exactly maxSlots, so a test fills a room by adding players or by lowering maxSlots.
    bool IsRoomFull() const override { return std::ssize(room) == maxSlots; }
    bool IsInRoom(const std::string& userId) const override { return std::ranges::count(room, userId) > 0; }
    bool IsLocalUser(const std::string& userId) const override { return userId == "me"; }
    std::string LocalUserId() const override { return "me"; }
    std::optional<std::string> RoomText(const char* key) const override {
        const auto text = roomTexts.find(key);
        return text == roomTexts.end() ? std::nullopt : std::optional(text->second);
    }
    bool RoomHas(const char* key) const override { return roomTexts.contains(key); }
    int RoomTimer() const override { return roomTimer; }
    std::vector<std::string> RoomUserIdsMasterFirst() const override { return room; }
    bool InMatchSession() const override { return false; }

    bool IsBeginner() const override { return false; }
    void JoinRoom(const std::string& name) override { Call("join " + name); }
    void CreateBeginnerMatch(const std::vector<std::string>&) override { Call("beginner room"); }
    // Logs how many users are expected, not who: 0 for a player alone, 1 for a party with one
    // friend.
    void ConnectToOnlineMatch(const std::vector<std::string>& expected) override {
        Call("matchmaking for " + std::to_string(expected.size()));
    }
    void CreateCustomOnlineMatch(const std::string& name, const std::vector<std::string>& expected) override {
        Call("custom room " + name + " for " + std::to_string(expected.size()));
    }
    // False stands for a tag that no room has; the call is logged in either case.
    bool JoinCustomOnlineMatch(const std::string& tag) override {
        Call("join by tag " + tag);
        return tagKnown;
    }
    ListedRoom FindListedRoom(const std::string&) const override { return listed; }
    // Only inRoom falls. The player list stays as the test made it, and a test that wants a slow
    // way out sets inLobby to false beforehand.
    void LeaveRoom() override {
        Call("leave room");
        inRoom = false;
    }
    void CancelJoining() override {}
    // Logs the wish without changing `master`. A test that wants the handover to happen sets the
    // field and calls OnSwitchedMasterClient.
    void SetMaster(const std::string& userId) override { Call("master " + userId); }
    void PublishRoomTimer(int seconds) override { Call("timer " + std::to_string(seconds)); }
    void SetAllPlayersArrived(bool arrived) override { Call(arrived ? "all arrived" : "arrival cleared"); }
    void SetStartGameProperty() override { Call("start property"); }
    void CloseRoomForMatch() override { Call("close room"); }
    void SendKickToOthers() override { Call("kick others"); }

    bool PrepareOnlineMatch() override { return true; }
    bool SetUpTutorial() override { return true; }
    void UpdateSeed() override {}
    void PickQuickplayMode() override { status = GameplayStatus::OnlineFour; }
    void FollowRoomSetup() override {}
    bool IsLocalGame() const override { return localGame; }
    void SetDefaultGameMode() override { status = GameplayStatus::OnlineFour; }
    int LobbyTime() const override { return lobbyTime; }
    float CustomRematchRoomTimeout() const override { return 20; }
    std::vector<int32_t> BotNumbers() const override { return botNumbers; }
    int RoomPlayerPropertyCount() const override { return static_cast<int>(room.size()); }
    int SlotsLeft() const override { return maxSlots - static_cast<int>(room.size()); }
    bool StartMatch() override {
        Call("start match");
        return startable;
    }

    void ClearSlots() override { seated = 0; }
    void SeatRoomPlayers() override {}
    void RemovePlayers(const services::RoomPlayer& player) override { Call("podium freed " + player.userId); }
    // A refused bot is not logged, so the log holds just the bots that got a podium.
    bool SeatBot(int32_t number) override {
        if (seated == podiums) return false;
        ++seated;
        Call("bot " + std::to_string(number));
        return true;
    }
    void LineUpPodiums() override {}

    std::string GameStartsInText() const override { return "Starting in {TIME}"; }
    void Focus(LobbyButton button) override { Call(button == LobbyButton::Start ? "focus start" : "focus back"); }
    bool IsCovered() const override { return covered; }
    void ShowCustomLobby() override { Call("custom lobby"); }
    void UpdateCustomPlayers() override {}
    void UpdateMatchOptions() override {}
    void SetLobbyButtonStates(bool) override {}
    std::vector<std::string> TakeDisconnectedPlayers() override { return {}; }
    void EnterMatch(bool) override { Call("into the match"); }
    void ShowMainMenu() override { Call("main menu"); }
    void ReturnToParty() override { Call("party"); }
    void ShowJoinFailed() override { Call("join failed"); }
    void HideCustomCreate() override {}
    void ShowRemoved() override { Call("removed"); }
};

// Apart from the test fixture, so that table tests can make a new one for each case; a flow that
// has been through a join would carry its state into the next.
struct Lobby {
    FakeWorld world;
    // Declared after the world it refers to, so it is built later and destroyed earlier.
    LobbyFlow flow{world};

    /// Moves the clock in frames of a tenth of a second.
    void Pass(double seconds) { RunFrames(world.now, flow, seconds); }

    /// Into a matchmade room, with those already there.
    void JoinRoomOf(std::vector<std::string> others) {
        flow.Show();
        flow.OnRoomListUpdated();
        flow.Update();
        world.inRoom = true;
        world.room.insert(world.room.end(), others.begin(), others.end());
        flow.OnJoinedRoom();
    }

    void Arrive(const std::string& userId) {
        // Added before the callback, so a room that this arrival fills already counts as full when
        // the flow hears of it.
        world.room.push_back(userId);
        flow.OnPlayerConnectionChanged({.userId = userId}, true);
    }

    void Leave(const std::string& userId) {
        // Removed first, for the same reason as in Arrive: the flow must not count a player who
        // has gone.
        std::erase(world.room, userId);
        flow.OnPlayerConnectionChanged({.userId = userId}, false);
    }

    // The bots in the order in which they were seated, since the whole log since its last clearing
    // is read from front to back.
    std::vector<std::string> Bots() const {
        std::vector<std::string> bots;
        std::ranges::copy_if(world.calls, std::back_inserter(bots),
                             [](const auto& call) { return call.starts_with("bot"); });
        return bots;
    }
};

struct LobbyFlowTest : Test, Lobby {};

// Alone it searches as soon as it is in the realtime lobby; a party waits for the room list too.
TEST_F(LobbyFlowTest, SearchesOnceInTheRealtimeLobby) {
    // Outside the lobby the flow may only wait; the search goes out on the first Update after the
    // lobby is reached.
    world.inLobby = false;
    flow.Show();
    EXPECT_EQ(flow.CurrentState(), State::Searching);
    world.inLobby = true;
    flow.Update();
    EXPECT_THAT(world.calls, Contains("matchmaking for 0"));
    EXPECT_EQ(flow.CurrentState(), State::Joining);
}

TEST_F(LobbyFlowTest, APartySearchesOnlyOnceTheRoomListHasCome) {
    flow.ExpectUsers({"friend"});
    flow.Show();
    // In the lobby but without the room list, which a party needs, so this Update leaves the state
    // at Searching.
    flow.Update();
    EXPECT_EQ(flow.CurrentState(), State::Searching);
    flow.OnRoomListUpdated();
    flow.Update();
    EXPECT_THAT(world.calls, Contains("matchmaking for 1"));
}

TEST_F(LobbyFlowTest, AFullRoomClosesAndStartsAfterTheLastSeconds) {
    // Seven others and the local player make the eight of maxSlots. Nobody is left to wait for, so
    // the lobby time is skipped and only the three closing seconds run.
    JoinRoomOf({"b", "c", "d", "e", "f", "g", "h"});
    EXPECT_EQ(flow.CurrentState(), State::CountingDown);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 3");
    EXPECT_THAT(world.calls, Contains("close room"));
    EXPECT_THAT(Bots(), IsEmpty());
    Pass(2);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 1");
    EXPECT_FALSE(world.Called("start match"));
    Pass(1);
    EXPECT_THAT(world.calls, IsSupersetOf({"start match", "into the match"}));
    EXPECT_EQ(flow.CurrentState(), State::Started);
    EXPECT_FALSE(flow.IsShown());
}

TEST_F(LobbyFlowTest, BotsTakeTheEmptyPodiumsOnceTheWaitIsOver) {
    JoinRoomOf({"b"});
    EXPECT_EQ(flow.CurrentState(), State::Waiting);
    // Five seconds of waiting and the three closing ones.
    EXPECT_EQ(flow.Screen().countdown, "Starting in 8");
    EXPECT_TRUE(flow.Screen().searching);
    Pass(4.9);
    // Seconds are rounded up: 8 less 4.9 leaves 3.1, shown as 4. The wait ends a tenth later, with
    // 3 left.
    EXPECT_EQ(flow.Screen().countdown, "Starting in 4");
    EXPECT_THAT(Bots(), IsEmpty());
    Pass(0.1);
    EXPECT_EQ(flow.CurrentState(), State::SeatingBots);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 3");
    // Six bots in about a second, from the last of the match's numbers down to the first after the players.
    Pass(1.2);
    EXPECT_THAT(Bots(), ElementsAre("bot 17", "bot 16", "bot 15", "bot 14", "bot 13", "bot 12"));
    EXPECT_EQ(flow.CurrentState(), State::CountingDown);
    EXPECT_FALSE(flow.Screen().searching);
    Pass(3);
    EXPECT_TRUE(world.Called("start match"));
}

TEST_F(LobbyFlowTest, TheBotsStopAtTheLastFreePodium) {
    // Seven numbers are open beside the one player, yet only two podiums are. The third bot is
    // refused, which ends the seating and lets the count go on.
    world.podiums = 2;
    JoinRoomOf({});
    Pass(5.5);
    EXPECT_THAT(Bots(), ElementsAre("bot 17", "bot 16"));
    EXPECT_EQ(flow.CurrentState(), State::CountingDown);
}

TEST_F(LobbyFlowTest, RankedCountsUpUntilTheRoomIsFullThenWaitsTenSeconds) {
    world.status = GameplayStatus::Ranked;
    // Three places, so that two arrivals fill the room.
    world.maxSlots = 3;
    JoinRoomOf({});
    EXPECT_EQ(flow.Screen().countdown, "Searching for players... (1)");
    // The number starts at 1 and goes up by one a second, so it stands at 31 after 30. Time alone
    // never starts a ranked match or brings in bots.
    Pass(30);
    EXPECT_EQ(flow.Screen().countdown, "Searching for players... (31)");
    Arrive("b");
    Arrive("c");
    EXPECT_EQ(flow.Screen().countdown, "Starting in 10");
    // Once the room is full the player can no longer go back; the ten seconds run to the start.
    EXPECT_FALSE(flow.Screen().backButton);
    Pass(9.5);
    EXPECT_FALSE(world.Called("start match"));
    // 9.5 and 0.6 make 10.1 seconds, just past the ten that the full room waits.
    Pass(0.6);
    EXPECT_TRUE(world.Called("start match"));
    EXPECT_THAT(Bots(), IsEmpty());
}

TEST_F(LobbyFlowTest, TheMasterPublishesItsTimerToEachArrivalAndTheOthersFollowIt) {
    JoinRoomOf({});
    Pass(2);
    Arrive("b");
    EXPECT_THAT(world.calls, Contains("timer 5"));

    // From here on the local player is a guest: its count follows the room's timer and no longer
    // its own.
    world.master = false;
    world.roomTimer = 7;
    flow.OnRoomPropertiesChanged({{RoomKeys::ROOMTIMER_KEY, 7}});
    EXPECT_EQ(flow.Screen().countdown, "Starting in 7");
    // The 7 is still shown after one second and turns to 6 after the next.
    Pass(1);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 7");
    Pass(1);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 6");
}

// Whoever leaves frees their podium and the count goes on; whoever comes as the room closes takes a bot's place and
// the start begins again; the player's own Back ends it all.
TEST_F(LobbyFlowTest, PlayersComingAndGoingDuringTheCountdown) {
    // Three players leave the numbers 17 down to 13, which is five bots, and just as many podiums.
    world.podiums = 5;
    JoinRoomOf({"b", "c"});
    // Exactly the lobby time, so "c" leaves while bots are being seated. The state does not fall
    // back to waiting.
    Pass(5);
    Leave("c");
    EXPECT_THAT(world.calls, Contains("podium freed c"));
    EXPECT_EQ(flow.CurrentState(), State::SeatingBots);

    Pass(1.5);
    ASSERT_EQ(flow.CurrentState(), State::CountingDown);
    // Comes in the last seconds, after the seating was done. The seating is taken up again and the
    // closing time is back at its full three seconds.
    Arrive("d");
    EXPECT_EQ(flow.CurrentState(), State::SeatingBots);
    EXPECT_EQ(flow.Screen().countdown, "Starting in 3");

    // Holds the flow in Leaving. It reaches Idle only with OnJoinedLobby, and until then no amount
    // of time may start the match.
    world.inLobby = false;
    flow.Back();
    EXPECT_THAT(world.calls, IsSupersetOf({"main menu", "leave room"}));
    EXPECT_EQ(flow.CurrentState(), State::Leaving);
    Pass(10);
    EXPECT_FALSE(world.Called("start match"));
    world.inLobby = true;
    flow.OnJoinedLobby();
    EXPECT_THAT(world.calls, Contains("party"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

TEST_F(LobbyFlowTest, ALostConnectionDropsTheSearchAndTheCount) {
    JoinRoomOf({});
    flow.OnDisconnected();
    EXPECT_EQ(flow.CurrentState(), State::Idle);
    // Well past the eight seconds after which the match would have started, so a count still
    // running would show.
    Pass(20);
    EXPECT_THAT(Bots(), IsEmpty());
    EXPECT_FALSE(world.Called("start match"));
}

// A room that filled or closed on the way sends a matchmade search back to the room list; anything else goes back to
// the menu.
TEST(LobbyFlow, JoinFailures) {
    const struct {
        const char* what;
        GameplayStatus status;
        services::RoomError error;
        const char* call;
    } cases[] = {
        {"a full room", GameplayStatus::OnlineEight, services::RoomError::RoomFull, "matchmaking for 0"},
        {"a closed room", GameplayStatus::Ranked, services::RoomError::RoomClosed, "matchmaking for 0"},
        {"no room", GameplayStatus::OnlineEight, services::RoomError::TooManyRooms, "main menu"},
        {"a full custom room", GameplayStatus::Custom, services::RoomError::RoomFull, "main menu"},
    };
    for (const auto& one : cases) {
        Lobby lobby;
        lobby.world.status = one.status;
        lobby.flow.Show();
        lobby.flow.OnRoomListUpdated();
        lobby.flow.Update();
        // Drops the first search from the log; otherwise it would be taken for the second one that
        // the cases look for.
        lobby.world.calls.clear();
        lobby.flow.OnJoinRoomFailed(one.error);
        lobby.flow.Update();
        // The old list still showed the room that could not be joined, so a new search has to wait
        // for a fresh one. The two cases that go to the menu pass here as well.
        EXPECT_THAT(lobby.world.calls, Not(Contains("matchmaking for 0"))) << one.what;
        lobby.flow.OnRoomListUpdated();
        lobby.flow.Update();
        EXPECT_THAT(lobby.world.calls, Contains(one.call)) << one.what;
    }
}

TEST_F(LobbyFlowTest, ANewMasterClosesTheRoomThatIsStarting) {
    world.master = false;
    JoinRoomOf({"b", "c", "d", "e", "f", "g", "h"});
    // Closing the room is the master's task, and a guest who counts down leaves it alone.
    EXPECT_FALSE(world.Called("close room"));
    world.master = true;
    flow.OnSwitchedMasterClient();
    EXPECT_TRUE(world.Called("close room"));
    // Reporting that all have arrived belongs to a custom lobby; a matchmade room that changes
    // hands has no use for it.
    EXPECT_FALSE(world.Called("all arrived"));
}

// Unlike JoinRoomOf it needs no room list and no Update: Show itself asks for a custom room, by
// tag or by making one.
void EnterCustomRoom(Lobby& lobby) {
    lobby.flow.Show();
    lobby.world.inRoom = true;
    lobby.flow.OnJoinedRoom();
}

/// A custom match of three, of which the local player is not the owner, played to its start.
void PlayCustomMatchAsGuest(Lobby& lobby) {
    lobby.world.status = GameplayStatus::Custom;
    lobby.world.master = false;
    // The name of the room for the next match. It has to be in the room before the match starts,
    // as the flow takes it along from there.
    lobby.world.roomTexts[RoomKeys::CUSTOMREMATCHROOM_KEY] = "next";
    EnterCustomRoom(lobby);
    // The owner stands first, as the master does in this list, and the flow keeps this order for
    // the users it expects at the rematch.
    lobby.world.room = {"owner", "me", "c"};
    lobby.flow.OnRoomPropertiesChanged({{RoomKeys::STARTGAME_KEY, true}});
    // Enough for the five bots beside three players, about a second, and for the three closing
    // seconds.
    lobby.Pass(5);
    // The world as the first to arrive finds it: alone, master of the new room and without the old
    // room's entries. The name "next" can now come only from what the flow has kept.
    lobby.world.roomTexts.erase(RoomKeys::CUSTOMREMATCHROOM_KEY);
    lobby.world.room = {"me"};
    lobby.world.master = true;
    lobby.world.calls.clear();
}

struct CustomLobbyTest : LobbyFlowTest {
    CustomLobbyTest() { world.status = GameplayStatus::Custom; }

    void JoinCustomRoom() { EnterCustomRoom(*this); }
};

TEST_F(CustomLobbyTest, OnOneDeviceItStartsAtOnce) {
    // A local game needs no room, so Show runs through to the start within one call. The log is
    // compared whole, which also shows that no room was asked for.
    world.localGame = true;
    flow.Show();
    EXPECT_THAT(world.calls, ElementsAre("focus back", "start match", "into the match"));
    EXPECT_EQ(flow.CurrentState(), State::Started);
}

TEST_F(CustomLobbyTest, TheOwnerMakesTheRoomAndStartsIt) {
    world.roomTexts[RoomKeys::ROOMTAG_KEY] = "FIZZ";
    JoinCustomRoom();
    // The room's name stands between "room" and "for" in the log. It is blank when the owner makes
    // a new room, hence the two spaces.
    EXPECT_THAT(world.calls, IsSupersetOf({"custom room  for 0", "custom lobby", "focus start"}));
    EXPECT_EQ(flow.CurrentState(), State::Gathering);
    EXPECT_TRUE(flow.Screen().waiting);
    EXPECT_TRUE(flow.Screen().startButton);
    EXPECT_EQ(flow.Screen().roomTag, "FIZZ");
    // A custom room has no timer of its own; it gathers until the owner presses the button.
    Pass(60);
    EXPECT_EQ(flow.CurrentState(), State::Gathering);

    Arrive("b");
    // The property tells the guests to start, and the room is closed to others. The button goes at
    // once, so the start cannot be asked for twice.
    flow.OnStartButton();
    EXPECT_THAT(world.calls, IsSupersetOf({"start property", "close room"}));
    EXPECT_FALSE(flow.Screen().startButton);
    Pass(5);
    EXPECT_TRUE(world.Called("start match"));
    // Afterwards they meet again, the owner first.
    EXPECT_THAT(flow.ExpectedUsers(), ElementsAre("me", "b"));
}

TEST_F(CustomLobbyTest, AGuestStartsWhenTheOwnerDoesAndTakesTheButtonsWhenTheRoomIsHanded) {
    world.master = false;
    // Has to come before Show, which joins by the tag if there is one and otherwise makes a room
    // of its own.
    flow.WillJoinCustomRoom("FIZZ");
    JoinCustomRoom();
    EXPECT_THAT(world.calls, Contains("join by tag FIZZ"));
    EXPECT_FALSE(flow.Screen().startButton);

    // The flow checks who is master itself and does not rely on the button being hidden.
    flow.OnStartButton();
    EXPECT_FALSE(world.Called("start property"));

    world.master = true;
    flow.OnSwitchedMasterClient();
    EXPECT_TRUE(flow.Screen().startButton);
    EXPECT_THAT(world.calls, Contains("all arrived"));

    world.master = false;
    flow.OnSwitchedMasterClient();
    // For a guest the room's property takes the place of the button: the same start, first seating
    // bots and then counting down.
    flow.OnRoomPropertiesChanged({{RoomKeys::STARTGAME_KEY, true}});
    EXPECT_EQ(flow.CurrentState(), State::SeatingBots);
}

TEST_F(CustomLobbyTest, AnUnknownTagLeadsBackToTheMenu) {
    // The answer comes as JoinByTag's result, within Show, so there is no callback to wait for.
    // The player is led out and no new room is made in its place.
    world.tagKnown = false;
    flow.WillJoinCustomRoom("NOPE");
    flow.Show();
    EXPECT_THAT(world.calls, IsSupersetOf({"join failed", "main menu", "leave room"}));
    EXPECT_FALSE(world.Called("custom room  for 0"));
}

// The first to arrive makes the room that the last match named, and hands it to the owner once all are there, or to
// whoever is there when the time is up.
TEST(LobbyFlow, TheRematchRoomGoesToItsOwner) {
    const struct {
        const char* what;
        std::vector<std::string> arrive;
        double wait;
        const char* call;
    } cases[] = {
        {"all come", {"owner", "c"}, 0, "master owner"},
        {"one is late", {"owner"}, 20, "master owner"},
        {"the owner is late", {"c"}, 20, "all arrived"},
    };
    for (const auto& one : cases) {
        Lobby lobby;
        PlayCustomMatchAsGuest(lobby);
        // Makes sure that the match has left the flow with three users to wait for, the local
        // player among them.
        ASSERT_THAT(lobby.flow.ExpectedUsers(), ElementsAre("owner", "me", "c"));
        lobby.flow.Show();
        EXPECT_EQ(lobby.flow.CurrentState(), State::JoiningRematch) << one.what;
        EXPECT_THAT(lobby.world.calls, Contains("custom room next for 3")) << one.what;
        lobby.flow.OnJoinedRoom();
        // Master of the room for now, but only to hold it for its owner, so the start is not
        // offered yet.
        EXPECT_FALSE(lobby.flow.Screen().startButton) << one.what;
        for (const std::string& userId : one.arrive) {
            lobby.world.room.push_back(userId);
            lobby.flow.OnPlayerConnectionChanged({.userId = userId}, true);
        }
        if (one.wait > 0) {
            // Stops a tenth short of the 20 seconds that the world allows, to show that the
            // handover comes neither early nor late.
            lobby.Pass(one.wait - 0.1);
            EXPECT_FALSE(lobby.world.Called(one.call)) << one.what;
            lobby.Pass(0.1);
        }
        EXPECT_THAT(lobby.world.calls, Contains(one.call)) << one.what;
    }
}

TEST(LobbyFlow, ARematchRoomThatStartedWithoutUsRemovesUs) {
    Lobby lobby;
    PlayCustomMatchAsGuest(lobby);
    // The list is asked before anything is joined or made: a room already playing is not entered,
    // and no second one is made under its name.
    lobby.world.listed = ListedRoom::Started;
    lobby.flow.Show();
    EXPECT_THAT(lobby.world.calls, IsSupersetOf({"removed", "main menu"}));
    EXPECT_FALSE(lobby.world.Called("custom room next for 3"));
}

TEST_F(CustomLobbyTest, GoingOfflineKicksTheOthersAndStartsOnTheDevice) {
    JoinCustomRoom();
    // Set before the call, since the match has to go on as a local one once the room is left.
    world.localGame = true;
    world.inLobby = false;
    flow.TakeMatchOffline();
    EXPECT_THAT(world.calls, Contains("kick others"));
    EXPECT_EQ(flow.CurrentState(), State::Leaving);
    // The start waits for the lobby: only when the way out of the room is complete does the match
    // begin on the device.
    world.inLobby = true;
    flow.OnJoinedLobby();
    EXPECT_TRUE(world.Called("start match"));
}

}  // namespace
}  // namespace fizzwick
