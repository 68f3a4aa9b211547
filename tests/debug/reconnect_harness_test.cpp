/*
 * Drives two development builds over a slow link through meeting in a room, playing, leaving,
 * rejoining from a snapshot and resuming a saved match. The Harness fixture just creates the two
 * games, while HarnessMatch also takes them into a running match before the test body begins.
 * ExpectPlayingTogether is the shared proof that both simulate the same match, and steps such as
 * LeaveAndComeBack leave that proof to their caller. The last test uses no fixture and rejoins a
 * match begun from the game's own lobby.
 */
#include <gmock/gmock.h>

#include "debug/network_tools.h"
#include "debug/reconnect/game_state_file_manager.h"
#include "debug/reconnect/snapshot_game_starter.h"
#include "framework/session/match_game.h"
#include "match/session/frame_setup.h"
#include "match/session/session_runner.h"
#include "multiplayer/online_steps.h"

namespace fizzwick {
namespace {

using namespace testing;

// RunningGame names no game, so GetApp goes first to choose whose match is read. The result is
// null while that game plays none.
const MatchGame* MatchOf(OnlineGame& game) {
    game.GetApp();
    return RunningGame();
}

void OpenHarness(OnlineGame& game) {
    OpenNetworkTools(game);
    game.Click("OpenHarness");
    game.Click("ConnectButton");
    game.Expect("Rooms");
}

/// Runs until both play one match, and fails unless they simulate it alike.
void ExpectPlayingTogether(OnlineGame& a, OnlineGame& b) {
    // MatchOf is asked anew each time, since a match can start or be replaced while the games run.
    // The null checks come first, so Verified is not reached without a match.
    const auto playing = [&] {
        return MatchOf(a) && MatchOf(b) && MatchOf(a)->Verified().Number() > 0 && MatchOf(b)->Verified().Number() > 0;
    };
    // A failed ASSERT leaves just this helper, so the calling test goes on after it.
    ASSERT_TRUE(a.RunUntil(playing, 40)) << a.Describe() << b.Describe();
    const int start = MatchOf(b)->Verified().Number();
    // The run is asked of a, yet b's frame must advance too, which shows that b is not frozen at
    // the frame it started on.
    a.Run(3);
    EXPECT_GT(MatchOf(b)->Verified().Number(), start);
    // The two may be up to 30 frames apart, as the link is slow: 200 and 225 pass, 200 and 231
    // fail.
    EXPECT_NEAR(MatchOf(a)->Verified().Number(), MatchOf(b)->Verified().Number(), 30);
    EXPECT_EQ(MatchOf(a)->RuntimeConfig().ToByteArray(), MatchOf(b)->RuntimeConfig().ToByteArray());
}

// The game must be in a room, because CurrentRoom is dereferenced unchecked. A room without a MAP
// reads as an empty string.
std::string RoomMap(OnlineGame& game) {
    return game.Realtime().CurrentRoom()->properties.Get<std::string>("MAP").value_or("");
}

struct Harness : Test {
    /// a's room, which b is in as well.
    std::string MeetInARoom() {
        // The room has to exist and show one of two places taken before b looks for it in its
        // list.
        OpenHarness(a);
        a.Click("CreateRoom");
        a.Click("CreateButton");
        a.Expect("(1/2)");
        OpenHarness(b);
        b.Run(1.5);  // For the next room list.
        b.Click("RoomTemplate(Clone)");
        b.Expect("(2/2)");
        b.Expect("(Room Owner)");
        // The owner's mark that b sees belongs to a, so b is offered no start.
        EXPECT_FALSE(b.Shows("Start"));
        return RoomOf(a);
    }

    // Members are built in this order, and a and b refer into games, so games has to stay first.
    OnlineGames games{kSlowLink};
    OnlineGame& a = AddDeveloper(games);
    OnlineGame& b = AddDeveloper(games);
};

struct HarnessMatch : Harness {
    HarnessMatch() {
        MeetInARoom();
        a.Click("StartButton");
        ExpectPlayingTogether(a, b);
    }
};

TEST_F(Harness, ComesBackIntoARoomBeforeItsMatchAndStartsWithEverybody) {
    LogCapture log;
    // The name is kept because b leaves the room and has to ask for the same one afterwards.
    const std::string room = MeetInARoom();
    b.Click("Back");
    b.Expect("Rooms");
    b.GetApp();
    SnapshotGameStarter::Instance()->SnapshotJoinRoom(room);
    b.Expect("(2/2)");
    b.GetApp();
    // The match has not started, so there is no snapshot to join from, and b must start the
    // ordinary way together with a.
    EXPECT_FALSE(FrameSetup::Instance()->SnapshotJoin);

    a.Click("StartButton");
    ExpectPlayingTogether(a, b);
    EXPECT_FALSE(log.Contains("Start Snapshotgame Game!"));
    EXPECT_FALSE(log.Contains("snapshot"));
}

TEST_F(Harness, SkipsAMapThatNoAssetHas) {
    MeetInARoom();
    // Setting START by hand gets round the start button, so the unknown map reaches both games as
    // a room property.
    a.Realtime().SetRoomProperties({{"MAP", std::string("Nowhere")}, {"START", true}});
    b.ExpectLogged("No map has the scene \"Nowhere\"");
    a.ExpectLogged("No map has the scene \"Nowhere\"");
    a.Run(2);
    EXPECT_FALSE(MatchOf(a) || MatchOf(b));
}

void LeaveAndComeBack(OnlineGame& game) {
    game.Click("LeaveMatch");
    game.Expect("Rejoin the last room");
    EXPECT_FALSE(MatchOf(game));
    game.Click("Rejoin");
    game.ExpectLogged("Start Snapshotgame Game!");
}

TEST_F(HarnessMatch, LeadsBackIntoTheRunningMatch) {
    const std::string room = RoomOf(a);
    b.GetApp();
    EXPECT_EQ(FrameSetup::LastRoom(), room);
    LeaveAndComeBack(b);
    // The arguments are swapped against the other tests: here b is run and a's frame is watched.
    ExpectPlayingTogether(b, a);
    EXPECT_EQ(RoomOf(b), room);
    EXPECT_GT(MatchOf(b)->Verified().Number(), SessionRunner::DefaultSessionConfig().RollbackWindow);
}

TEST_F(HarnessMatch, ResumesASavedMatchForEverybody) {
    EXPECT_FALSE(b.Shows("Save"));
    a.Click("SaveButton");
    a.Expect("save");
    a.ExpectLogged("File saved on");
    a.GetApp();
    ASSERT_TRUE(std::filesystem::exists(GameStateFileManager::PathOf("save")));

    // Who came back from a snapshot goes back to the saved frame as well.
    LeaveAndComeBack(b);
    ExpectPlayingTogether(a, b);
    // This is read after b came back, so the match has moved on well past the save. If it was
    // saved at frame 300 and stands at 900 now, resuming has to bring both games below 900 again.
    const int before = MatchOf(a)->Verified().Number();
    a.Click("ResumeButton");
    a.ExpectLogged("Start Snapshotgame Game!");
    b.ExpectLogged("Start Snapshotgame Game!");
    ExpectPlayingTogether(a, b);
    EXPECT_LT(MatchOf(a)->Verified().Number(), before);
    EXPECT_LT(MatchOf(b)->Verified().Number(), before);
    EXPECT_TRUE(a.Shows("Resume"));
    EXPECT_TRUE(b.Shows("Leave"));
}

/// Saves the running match, and starts another in a new room, its size and map chosen by the owner a.
void SaveAndPlayInANewRoom(OnlineGame& a, OnlineGame& b, const std::string& size, const std::string& map) {
    a.Click("SaveButton");
    a.ExpectLogged("File saved on");
    // Both leave before the new room is made, so neither still holds a place in the old match.
    for (OnlineGame* game : {&a, &b}) {
        game->Click("LeaveMatch");
        game->Expect("Rooms");
    }
    a.Click("CreateRoom");
    a.Click("MaxPlayers");
    a.Click(size);
    a.Click("CreateButton");
    a.Click("MapSelect");
    a.Click(map);
    b.Run(1.5);
    b.Click("RoomTemplate(Clone)");
    // The closing part is left open because the size varies: the text is (2/2) in one test and
    // (2/3) in the other.
    b.Expect("(2/");
    a.Click("StartButton");
    ExpectPlayingTogether(a, b);
}

TEST_F(HarnessMatch, ResumesASavedMatchInARoomOnAnotherMap) {
    const std::string savedMap = RoomMap(a);
    SaveAndPlayInANewRoom(a, b, "\"2\"", "\"Carousel\"");
    // Were the maps equal, the checks after the resume would hold without any change of map.
    ASSERT_NE(RoomMap(a), savedMap);

    a.Click("ResumeButton");
    a.ExpectLogged("Start Snapshotgame Game!");
    b.ExpectLogged("Start Snapshotgame Game!");
    ExpectPlayingTogether(a, b);
    EXPECT_EQ(RoomMap(a), savedMap);
    EXPECT_EQ(RoomMap(b), savedMap);
    EXPECT_EQ(MatchOf(b)->MapScene(), savedMap);
}

TEST_F(HarnessMatch, RefusesToResumeAMatchSavedForAnotherNumberOfPlayers) {
    SaveAndPlayInANewRoom(a, b, "\"3\"", "\"Carousel\"");
    // A refused resume must leave the match running, so its frame has to be higher afterwards,
    // where a resume would have set it back.
    const int before = MatchOf(a)->Verified().Number();
    a.Allow("saved for 2 players");
    a.Click("ResumeButton");
    a.Expect("The match was saved for 2 players, and this room has 3 places.");
    a.Click("\"OK\"");
    a.Run(1);
    EXPECT_GT(MatchOf(a)->Verified().Number(), before);
    EXPECT_EQ(RoomMap(b), "Carousel");
}

TEST(RejoinTheLastMatch, TakesAPlayerWhoLeftBackIntoTheGamesOwnMatch) {
    OnlineGames games{kSlowLink};
    OnlineGame& a = AddDeveloper(games);
    OnlineGame& b = AddDeveloper(games);
    // The inner call runs first: a creates the room, and its result tells b where to join.
    JoinByTag(b, CreateCustomRoom(a));
    a.Click("Lobby/Container/Start");
    b.AwaitRound();
    b.PressKey(Key::Escape);
    b.Click("Pause/Container/Box/LeaveButton");
    b.Wait("Main");
    EXPECT_FALSE(MatchOf(b));

    OpenNetworkTools(b);
    b.Click("RejoinLastMatch");
    ExpectInStep(b, a);
    EXPECT_FALSE(b.IsShown("Main"));
}

}  // namespace
}  // namespace fizzwick
