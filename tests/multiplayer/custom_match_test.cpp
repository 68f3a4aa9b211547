/*
 * Follows a custom room from its lobby through the match and back, with an owner and a guest as
 * two separate clients. The fixture creates the room and lets the guest join by its tag; the tests
 * then change the rules as the owner and look for the effect at the guest. They also check that a
 * guest cannot start the match or remove the owner. AfterACustomMatch builds on this and plays a
 * short duel to its end, so its tests begin on the final screen.
 */
#include "base/text.h"
#include "engine/localization.h"
#include "framework/config/config.h"
#include "match/session/match_game.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

using namespace testing;

struct CustomMatch : TestWithParam<Duration> {
    // The members below are initialised first and in order, so the room and its tag exist by the
    // time the guest joins. Moving tag above owner would break this.
    CustomMatch() { JoinByTag(guest, ToLower(tag)); }  // As a player may type it.

    // The choice only takes effect with the Create button; the second afterwards gives it time to
    // reach the guest.
    void ChangeSetup(std::string_view arrow) {
        owner.Click("Owner/Setup");
        owner.Click(arrow);
        owner.Click("Options/Create");
        owner.Run(1);
    }

    OnlineGames games{GetParam()};
    OnlineGame& owner = games.AddPlayer();
    OnlineGame& guest = games.AddPlayer();
    const std::string tag = CreateCustomRoom(owner);
};

TEST_P(CustomMatch, TheOwnerChangesTheRulesAndRemovesPlayers) {
    guest.Expect("Room tag: " + tag);
    guest.Expect("Players [2/4]");
    EXPECT_FALSE(guest.Shows("Start"));

    owner.Click("Owner/Setup");
    // The medium arena raises the limit from 4 to 8 players, as the guest's count shows below.
    owner.Click("Arenas/Medium/warehouse");
    owner.Click("Advanced");
    owner.Click("Rules/Bots");
    owner.Click("PowerUps/Speed");
    owner.PressKey(Key::Escape);
    owner.Click("Options/Create");
    guest.Expect("Players [2/8]");
    guest.Click("RulesMenu/Rules");
    guest.Expect("Medium");
    const RuntimeConfig rules = guest.Get<RoomManager>().GetRoomRuntimeConfig().value();
    EXPECT_FALSE(rules.EnableBots || rules.PowerUpConfig.EnableSpeedPowerUp);
    EXPECT_EQ(guest.Realtime().CurrentRoom()->settings.maxPlayers, 8);

    // The guest sends the same kind of message that removes a player. The owner's client refuses
    // it by its sender, and then the owner's own Remove takes effect.
    const std::string ownerId = owner.UserId();
    guest.Get<PhotonChatManager>().SendPrivateMessage(ownerId, MessageType::KickedFromCustomRoom, "");
    owner.ExpectLogged("may not send");
    owner.Click("PlayerMenu/Players");
    owner.Click("Remove");
    guest.Wait("InfoBox");
    guest.Wait("Main");
    owner.Expect("Players [1/8]");
}

TEST_P(CustomMatch, TheSummaryNamesTheArenaSizeAlikeInEveryLanguage) {
    guest.GetApp();
    // Only the guest changes language; the owner stays in the original one and picks the arena.
    Localization::Current().SetLanguage("German");
    ChangeSetup("Arenas/Medium/warehouse");
    guest.Click("RulesMenu/Rules");
    guest.Expect("Medium");
}

TEST_P(CustomMatch, TheRoomTagFollowsAChangeOfLanguageInTheOpenLobby) {
    guest.Expect("Room tag: " + tag);
    guest.GetApp().Get<Localization>().SetLanguage("German");
    guest.Expect("Raumcode: " + tag);
}

TEST_P(CustomMatch, OnlyTheOwnerStartsTheMatch) {
    // A guest's own client offers no start; one that writes the key all the same is refused by the server.
    guest.Allow("The server refused room properties");
    guest.Realtime().SetRoomProperties({{RoomKeys::STARTGAME_KEY, true}});
    owner.Run(2);
    // Both clients are checked, since each keeps its own copy of the room's properties.
    for (OnlineGame* game : {&owner, &guest}) {
        EXPECT_FALSE(game->Realtime().CurrentRoom()->properties.Contains(RoomKeys::STARTGAME_KEY));
    }
    EXPECT_FALSE(owner.RunUntil(RunningGame, 1) || guest.RunUntil(RunningGame, 1));
    EXPECT_TRUE(owner.Shows("Start"));

    owner.Click("Lobby/Container/Start");
    EXPECT_TRUE(guest.RunUntil(RunningGame, 10));
}

TEST_P(CustomMatch, GoingOfflineRemovesEverybodyAndStartsOnTheDevice) {
    ChangeSetup("Online/Choice/Right");
    EXPECT_TRUE(guest.IsShown("InfoBox") && guest.IsShown("Main"));
    ASSERT_TRUE(owner.RunUntil(RunningGame));
    EXPECT_EQ(RunningGame()->Mode(), SessionMode::Local);
}

TEST_P(CustomMatch, TheGuestInheritsTheRoomWithItsRules) {
    // Lowers the limit from 4 to 3 before the owner leaves, so the match at the end shows that the
    // rule outlived its author: three players, although only the guest is left.
    ChangeSetup("Players/Choice/Left");
    owner.Click("Lobby/Container/Back");
    guest.Expect("Players [1/3]");
    guest.Click("Lobby/Container/Start");
    ASSERT_TRUE(guest.RunUntil(RunningGame, 10));
    EXPECT_EQ(RunningGame()->Verified().GetPlayerCount(), 3);
}

struct AfterACustomMatch : CustomMatch {
    // The base constructor has already brought the guest into the room. The guest drops a bomb and
    // stays beside it, which ends the duel.
    AfterACustomMatch() {
        SetUpADuel(owner);
        owner.Click("Lobby/Container/Start");
        guest.AwaitRound();
        guest.PressKey(Key::Space, 0.2);
        owner.Wait("MatchOverScreen");
        guest.Wait("MatchOverScreen");
    }

    static void Return(OnlineGame& game) { game.Click("Buttons/Leave"); }
};

TEST_P(AfterACustomMatch, TheOwnerGetsTheNewRoomEvenWhenSecond) {
    Return(guest);
    guest.Wait("CustomMatchLobby");
    // The guest is first in the new room, yet gets no start button while the owner is still
    // expected.
    EXPECT_FALSE(guest.Shows("Start"));
    EXPECT_EQ(guest.Get<RoomManager>().GetSlotsLeft(), 0);
    Return(owner);
    owner.Expect("Start", 5);
    EXPECT_EQ(RoomOf(owner), RoomOf(guest));
    EXPECT_FALSE(guest.Shows("Start"));
    guest.Run(1);
    EXPECT_FALSE(RoomHas(RoomKeys::ALLPLAYERSARRIVED_KEY));
}

TEST_P(AfterACustomMatch, WhoeverIsTooLateIsGivenUpAndTold) {
    // Set on the guest's own client before it returns, so that it stops waiting for the owner
    // within the five seconds allowed below.
    guest.Get<Config>().CustomRematchRoomTimeout = 2;
    Return(guest);
    guest.Expect("Start", 5);
    guest.Click("Lobby/Container/Start");
    // The guest has started without the owner by now, so the owner is told and led to the menu.
    Return(owner);
    owner.Wait("InfoBox");
    owner.Wait("Main");
}

INSTANTIATE_TEST_SUITE_P(RoundTrip, CustomMatch, Values(Duration{}, kSlowLink), RoundTripName);
// A derived fixture is a suite of its own and needs its own instantiation; it does not run the
// tests of CustomMatch again.
INSTANTIATE_TEST_SUITE_P(RoundTrip, AfterACustomMatch, Values(Duration{}, kSlowLink), RoundTripName);

}  // namespace
}  // namespace fizzwick
