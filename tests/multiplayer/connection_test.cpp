/*
 * Cuts and restores the simulated link of one player at awkward moments and checks where the game
 * ends up and what it tells the player. Reconnecting brings two players into a match and throws
 * the second out of it, and its tests then press the button that leads back. The others cover the
 * lobby, the tutorial, a change of region and a second device on the same account. Global lookups
 * such as RunningGame answer for one app at a time, so GetApp is called on the player in question
 * first.
 */
#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"
#include "match/session/frame_setup.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using services::Region;

struct Reconnecting : TestWithParam<Duration> {
    // The members below are initialised before this body runs, in the order of their declaration,
    // so games must stay ahead of the two players made from it.
    Reconnecting() {
        JoinByTag(b, CreateCustomRoom(a));
        a.Click("Lobby/Container/Start");
        b.AwaitRound();
        b.Link().Cut(8s);
        b.Expect("Reconnect");
        b.Link().Restore();
    }

    OnlineGames games{GetParam()};
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
};

TEST_P(Reconnecting, LeadsBackIntoTheRunningMatch) {
    EXPECT_TRUE(b.IsShown("Main"));
    b.Click("\"Reconnect\"");
    ExpectInStep(b, a);
    EXPECT_FALSE(b.IsShown("Main") || b.IsShown("Loading"));
    // Called for its effect only: the two global lookups that follow then refer to b.
    b.GetApp();
    EXPECT_TRUE(RunningGame()->FirstLocalRobot());
    EXPECT_EQ(Events::Instance()->GetGameplayStatus(), GameplayStatus::Custom);
}

TEST_P(Reconnecting, EndsInTheMenuWhenTheMasterLeavesBeforeItsSnapshot) {
    b.Click("\"Reconnect\"");
    // The cut must fall within the join, so the test first waits for that state. A later cut would
    // find the snapshot delivered, and b would simply be back in the match.
    ASSERT_TRUE(b.RunUntil([&] { return b.Realtime().State() == services::RealtimeState::Joining; }));
    // The request for the snapshot is then on its way, and the master never gets it.
    if (GetParam() > Duration{}) b.Run(0.75 * std::chrono::duration<double>(GetParam()).count());
    // With a round trip of 200 ms, b has run another 150 ms by now; without a delay the cut
    // follows as soon as the joining starts.
    a.Link().Cut();
    b.ExpectLogged("Nobody is left");
    b.Gone("Loading");
    EXPECT_TRUE(b.RunUntil([&] { return b.Realtime().InLobby(); }));
    // No room is remembered any more, so the game will not offer to return to one that is empty.
    EXPECT_EQ(FrameSetup::LastRoom(), "");
}

TEST(Connection, LosingItInTheLobbyCallsTheMatchOff) {
    OnlineGames games;
    OnlineGame& game = games.AddPlayer();
    ChooseMode(game, "Rumble");
    game.Click("Start/Play");
    game.Expect("Starting in 2", 15);
    game.Link().Cut();
    // Longer than the two seconds left on the countdown, so a match that had not been called off
    // would have started by now.
    game.Run(4);
    EXPECT_TRUE(game.Shows("Reconnect") && game.IsShown("Main"));
    EXPECT_THAT(NamesOnPodiums(game), IsEmpty());
    EXPECT_FALSE(RunningGame());
}

TEST(Connection, ItsBoxLeavesTwoLinesUnderTheMessageAndItsCancelQuitsOnceAReconnectFailed) {
    OnlineGames games;
    OnlineGame& game = games.AddPlayer();
    const auto message = [&] {
        game.GetApp();
        return FindNode("InfoBox/Container/Box/BodyText")->Get<Label>()->Text();
    };
    game.Link().Cut();
    game.Expect("Reconnect");
    EXPECT_EQ(message(), "The connection to the server was lost.\n\n");

    // The link is still cut, so this attempt has to fail, and the box then offers to quit.
    game.Click("\"Reconnect\"");
    game.Expect("Quit");
    EXPECT_THAT(message(), EndsWith(".\n\n"));
    // The game saves what it keeps as it quits, so a stray Escape loses nothing.
    game.PressKey(Key::Escape);
    EXPECT_TRUE(game.HasQuit());
}

TEST(Connection, LosingItInTheTutorialLeadsToTheMenuInTheUsualMode) {
    OnlineGames games;
    OnlineGame& game = games.AddPlayer();
    game.Click("Start/ModeButton");
    game.Click("Mode/Container/Tutorial");
    game.AwaitRound();
    game.Link().Cut();
    game.Expect("Reconnect");
    EXPECT_TRUE(game.IsShown("Main"));
    game.GetApp();
    EXPECT_EQ(Config::Instance()->CurrentGameMode(), Config::Instance()->DefaultGameMode);
}

TEST(Connection, ARegionChangeThatFailsShowsTheUsualBox) {
    OnlineGames games(kSlowLink);
    OnlineGame& game = games.AddPlayer();
    game.Get<PhotonInitManager>().ChangeRegion(Region::us);
    game.Run(2);
    EXPECT_EQ(game.Realtime().CurrentRegion(), Region::us);
    EXPECT_FALSE(game.IsShown("InfoBox"));

    // The first change had two seconds to complete. This one is cut off at once, while it is still
    // under way.
    game.Get<PhotonInitManager>().ChangeRegion(Region::asia);
    game.Link().Cut();
    game.Expect("Reconnect");
    game.Link().Restore();
    game.Click("\"Reconnect\"");
    game.Gone("Loading");
    EXPECT_TRUE(game.Realtime().InLobby());
    // Chat has connected again too, and loads the friends.
    EXPECT_TRUE(game.RunUntil([&] { return game.Get<PlayFabManager>().RunningRequests() == 0; }, 2));
}

TEST(Connection, ASecondDeviceEndsTheFirstAndLearnsNothingOfIt) {
    OnlineGames games;
    OnlineGame& first = games.AddPlayer();
    first.Get<PlayFabManager>().RegisterQuilloId("Tess", "tess@example.com", "Secret-123", {});
    first.Run(2);
    EXPECT_EQ(NameOf(first), "Tess");
    EXPECT_FALSE(first.IsShown("InfoBox"));

    OnlineGame& second = games.AddPlayer();
    std::string presence;
    // Subscribed before the two become friends, so that the first status message is not missed.
    second.Get<Events>().OnUserStatusChanged.Subscribe(
        &second.GetApp(), [&](const std::string&, int, bool, const std::string& message) { presence = message; });
    const std::string id = first.UserId();
    games.Befriend(first, second);
    second.Get<PhotonChatManager>().AddFriends({id});
    second.Run(0.5);
    EXPECT_THAT(presence, AllOf(HasSubstr("Tess"), Not(HasSubstr(first.GetHost().DeviceId()))));

    // Uses the account that the first player registered, which makes this the second device on it.
    second.Get<PlayFabManager>().LoginWithQuilloId("tess@example.com", "Secret-123");
    first.Expect("another device", 10);
    first.Run(1);
    first.Click("\"Okay\"");
    EXPECT_TRUE(first.HasQuit());
    EXPECT_FALSE(second.Shows("another device"));
}

// Runs every Reconnecting test twice, once without delay and once over the slow link.
INSTANTIATE_TEST_SUITE_P(RoundTrip, Reconnecting, Values(Duration{}, kSlowLink), RoundTripName);

}  // namespace
}  // namespace fizzwick
