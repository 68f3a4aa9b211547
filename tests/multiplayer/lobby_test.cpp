/*
 * Drives whole copies of the game, one for each player, and checks how searches fill rooms, how a
 * lobby counts down into a match, and who may change a room. Apart from the first test, which
 * calls MatchSearch::Accepts on hand-made listings, each test takes its players from an
 * OnlineGames, clicks through their menus and lets time run. Running one player moves the others
 * too, so the order of clicks and waits decides who opens a room and who joins it. Results are
 * read from the podiums, the room's properties and the running match.
 */
#include "engine/localization.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/rooms/matchmaking.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::RoomListing;

// Builds an open room with two slots that a plain search for its mode accepts. The changes go in
// last, so a row can replace one of the default properties, and std::nullopt stands for one that
// is missing.
RoomListing Listed(GameMode mode, const services::PropertyChanges& changes = {}) {
    RuntimeConfig config;
    config.GameMode = mode;
    RoomListing room{.name = "room", .properties = {{"SLOTSLEFT", 2}, {"RUNTIMECONFIG", config.ToByteArray()}}};
    room.properties.Apply(changes);
    return room;
}

// Each refused row differs from an accepted one in a single respect, so a failure points at one
// rule. For the slots: two local players and one expected user need 3, but the listing has 2. The
// royale for two is refused although two slots would be enough for it, so that rule is about the
// mode and not about space.
TEST(Matchmaking, TakesOnlyOpenPublicRoomsOfItsModeWithEnoughSlots) {
    using enum GameMode;
    // Whether a room is open is a field of the listing and not a property, so it can't be passed
    // to Listed as a change. The ROOMCLOSED row covers the property.
    RoomListing closed = Listed(Brawl);
    closed.open = false;
    const struct {
        const char* what;
        MatchSearch search;
        RoomListing room;
        bool accepted;
    } cases[] = {
        {"just enough slots", {.expectedUsers = 1}, Listed(Brawl), true},
        {"too few slots", {.localPlayers = 2, .expectedUsers = 1}, Listed(Brawl), false},
        {"slots of another type", {}, Listed(Brawl, {{"SLOTSLEFT", "2"}}), false},
        {"another mode", {}, Listed(Rumble), false},
        {"custom", {}, Listed(Brawl, {{"CUSTOM", true}}), false},
        {"private", {}, Listed(Brawl, {{"PASSCODE", "1234"}}), false},
        {"about to start", {}, Listed(Brawl, {{"ROOMCLOSED", true}}), false},
        {"closed", {}, closed, false},
        {"the party's own", {.partyRoom = "room"}, Listed(Brawl), false},
        {"no configuration", {}, Listed(Brawl, {{"RUNTIMECONFIG", std::nullopt}}), false},
        {"a broken configuration", {}, Listed(Brawl, {{"RUNTIMECONFIG", Bytes{1, 2}}}), false},
        {"quickplay, any mode", {.quickplay = true}, Listed(BattleRoyale), true},
        {"quickplay, ranked", {.quickplay = true}, Listed(Ranked), false},
        {"quickplay, royale for two", {.quickplay = true, .localPlayers = 2}, Listed(BattleRoyale), false},
    };
    for (const auto& one : cases) EXPECT_EQ(one.search.Accepts(one.room), one.accepted) << one.what;
}

/// `a` looks for a match of its mode and waits a little, then `b` looks for one of its own.
void PlayOneAfterTheOther(OnlineGame& a, std::string_view modeOfA, OnlineGame& b, std::string_view modeOfB) {
    // Both modes are chosen before anyone starts, so that only the two seconds below lie between
    // the searches. They give the first player's room time to open and be listed; without them the
    // second player might open another.
    ChooseMode(a, modeOfA);
    ChooseMode(b, modeOfB);
    a.Click("Start/Play");
    a.Run(2);
    b.Click("Start/Play");
}

/// What two players do together, at each round trip.
struct LobbyTogether : TestWithParam<Duration> {};

TEST_P(LobbyTogether, TwoPlayersMeetAndGetTheSameBotsAndMatch) {
    OnlineGames games(GetParam());
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    ChooseMode(a, "Rumble");
    ChooseMode(b, "Quickplay");
    a.Click("Start/Play");
    // Waiting for the countdown proves that the room is up before the other player searches.
    a.Expect("Starting in 9", 6);
    b.Click("Start/Play");
    b.Run(1);
    // At this point the podiums hold only the other player. The bots come later in the countdown.
    EXPECT_THAT(NamesOnPodiums(a), ElementsAre(NameOf(b)));
    EXPECT_THAT(NamesOnPodiums(b), ElementsAre(NameOf(a)));
    EXPECT_EQ(b.Get<Events>().GetGameplayStatus(), GameplayStatus::OnlineEight);

    a.Expect("Starting in 5", 5);
    b.Expect("Starting in 5", 1.5);
    b.Expect("Starting in 2", 6);
    std::vector<std::string> bots = NamesOnPodiums(a);
    // This has to be an assertion that stops the test, because front() below needs a list that
    // isn't empty. A match for eight leaves seven podiums beside the player's own.
    ASSERT_THAT(bots, SizeIs(7));
    // Each player sees the other on the first podium, so changing that one name turns the first
    // player's list into the one that the second should see. The six bots after it must agree in
    // name and order.
    bots.front() = NameOf(a);
    EXPECT_EQ(NamesOnPodiums(b), bots);
    ExpectInStep(a, b);
}

TEST_P(LobbyTogether, ANewMasterKeepsTheRoomsMatchAndStartsIt) {
    OnlineGames games(GetParam());
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    PlayOneAfterTheOther(a, "Rumble", b, "Quickplay");
    b.Run(1);
    a.PressKey(Key::Escape);
    a.Wait("Main");
    b.Run(1);
    EXPECT_THAT(NamesOnPodiums(b), IsEmpty());
    // Eight places less the one player who stayed: the slot of the player who left has been given
    // back.
    EXPECT_EQ(b.Get<RoomManager>().GetSlotsLeft(), 7);
    ASSERT_TRUE(b.RunUntil(RunningGame, 20));
    // The player who stayed had searched with Quickplay, so Rumble can only come from the room
    // that was taken over.
    EXPECT_EQ(RunningGame()->RuntimeConfig().GameMode, GameMode::Rumble);
    EXPECT_EQ(RoomOf(a), "");
}

TEST_P(LobbyTogether, WhoeverStaysStartsWhenTheMasterGoesInTheLastSeconds) {
    OnlineGames games(GetParam());
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    PlayOneAfterTheOther(a, "Rumble", b, "Rumble");
    // So late in the countdown the bots are already on the podiums, and the new master has to
    // start a match that another player prepared.
    b.Expect("Starting in 2", 20);
    a.Click("Lobby/Container/Back");
    a.Wait("Main");
    ASSERT_TRUE(b.RunUntil(RunningGame, 10));
    // A running match is not yet a visible one, so the HUD and the round are awaited separately.
    EXPECT_TRUE(b.RunUntil([&] { return b.IsShown("InGameHUD"); }, 40));
    b.AwaitRound();
}

// Duration{} is zero, so each TEST_P runs once without delay and once with 200 ms. The waits have
// to suit both: b.Run(1) covers five slow round trips.
INSTANTIATE_TEST_SUITE_P(RoundTrip, LobbyTogether, Values(Duration{}, kSlowLink), RoundTripName);

// The largest arena's configuration is the largest that a room carries.
TEST(Lobby, TwoPlayersMeetInABattleRoyale) {
    OnlineGames games;
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    PlayOneAfterTheOther(a, "BattleRoyale", b, "Quickplay");
    b.Run(1);
    // Contains and not ElementsAre, since the other podiums don't matter here.
    EXPECT_THAT(NamesOnPodiums(b), testing::Contains(NameOf(a)));
    EXPECT_EQ(b.Get<Events>().GetGameplayStatus(), GameplayStatus::BattleRoyale);
    ExpectInStep(a, b);
}

TEST(Lobby, BeginnersGetARoomOfTheirOwnAndBackAbandonsAJoin) {
    OnlineGames games(kSlowLink);
    OnlineGame& a = games.AddPlayer();
    OnlineGame& beginner = games.AddPlayer();
    beginner.Get<Config>().BeginnerLevel = 1;
    a.Click("Start/Play");
    a.Run(2);

    beginner.Click("Start/Play");
    // Pressed right after the click, while the slow link still holds up the join. The player must
    // end in the lobby and be able to search again.
    beginner.PressKey(Key::Escape);
    beginner.Run(1);
    EXPECT_TRUE(beginner.Realtime().InLobby());
    beginner.Click("Start/Play");
    beginner.Expect("Starting in 13");
    // The first player's room was up before this search, so a different name means that it was
    // passed over.
    EXPECT_NE(RoomOf(beginner), RoomOf(a));
}

TEST(Lobby, RankedWaitsForAFullRoomAndThenHoldsItsPlayers) {
    OnlineGames games;
    std::vector<OnlineGame*> players;
    // emplace_back returns the stored pointer, which is dereferenced to choose the mode for the
    // player just added.
    for (int i = 0; i < 4; ++i) ChooseMode(*players.emplace_back(&games.AddPlayer()), "Ranked");
    OnlineGame& a = *players.front();
    for (OnlineGame* player : players) {
        // Three players are waiting here and the fourth has not started, so the room must still be
        // searching.
        if (player == players.back()) {
            // The same words in every language.
            a.GetApp();
            Localization::Current().SetLanguage("German");
            a.Expect("Searching for players... (15)", 15);
            // Expect lets the games run, so the first player's app is selected again before its
            // language is put back.
            a.GetApp();
            Localization::Current().SetLanguage("English");
        }
        player->Click("Start/Play");
        player->Run(1.2);
    }
    a.Expect("Starting in 9");
    // With the room full, Escape must do nothing: the countdown goes on to 7 and the three others
    // stay on the podiums.
    a.PressKey(Key::Escape);
    a.Expect("Starting in 7");
    EXPECT_THAT(NamesOnPodiums(a), SizeIs(3));
    a.Gone("Lobby");
}

TEST(Lobby, ARematchGathersBothAgainAndQuickplayIsRemembered) {
    OnlineGames games(kSlowLink);
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    // Quickplay takes the room as it finds it: a single round for two.
    a.Click("Start/Play");
    a.Expect("Starting in");
    Config& config = a.Get<Config>();
    // Changed in the first player's game, then sent to the room by UpdateRuntimeConfig before the
    // second player joins.
    config.CurrentPlayerCount = 2;
    config.CurrentRuntimeConfig->WinsRequired = 1;
    a.Get<RoomManager>().UpdateRuntimeConfig();
    const std::string firstRoom = RoomOf(a);
    ChooseMode(b, "Quickplay");
    b.Run(1.5);
    b.Click("Start/Play");
    b.AwaitRound();
    // Lays a bomb and stays beside it, which loses the only round and so ends the match.
    b.PressKey(Key::Space, 0.2);

    for (OnlineGame* player : {&a, &b}) {
        player->Wait("MatchOverScreen");
        player->Click("Buttons/Rematch");
        player->Expect("Starting in");
        // Both must reach the same derived name, or they would wait in separate rooms: "abc"
        // becomes "abc[*R*]".
        EXPECT_EQ(RoomOf(*player), firstRoom + "[*R*]");
    }
    EXPECT_THAT(NamesOnPodiums(b), testing::Contains(NameOf(a)));
    b.Click("Lobby/Container/Back");
    b.Expect("Quickplay");
}

TEST(Lobby, PassesOverWhatAPeerMadeUp) {
    OnlineGames games;
    OnlineGame& a = games.AddPlayer();
    OnlineGame& liar = games.AddPlayer();
    a.Click("Start/Play");
    a.Run(2);
    // The outer JSON is well formed, but the CharacterConfig text inside it is cut short. It is
    // set before joining, so the room's owner meets it on arrival; the number 7 below comes as a
    // change from a player already there.
    liar.Realtime().SetPlayerProperties({{"LOCALPLAYERS", R"({"Items":[{"PlayfabId":"x","CharacterConfig":"[1"}]})"}});
    liar.Realtime().JoinRoom(RoomOf(a));
    a.Run(1);
    liar.Realtime().SetPlayerProperties({{"LOCALPLAYERS", 7}});
    a.Run(1);
    // The driver fails a test on logged errors, so the expected refusal has to be allowed first.
    for (Driver* game : {&a, &liar}) game->Allow("The server refused room properties");
    liar.Realtime().SetRoomProperties({{"SLOTSLEFT", 1 << 30}, {"RUNTIMECONFIG", "no"}, {"PASSCODE", true}});
    a.Expect("Starting in 1", 15);
    // RunningGame takes no player, so GetApp selects the app to ask about.
    ASSERT_TRUE(a.RunUntil([&] { return a.GetApp(), RunningGame() != nullptr; }, 30));
}

// Whoever joins a room may write keys of its own, but none that the master keeps up.
TEST(Lobby, LeavesTheMastersKeysToTheMaster) {
    const services::PropertyChanges lies{{"SLOTSLEFT", 1 << 30}, {"RUNTIMECONFIG", "no"}, {"ARENATYPE", 7},
                                         {"STARTGAME", true},    {"ROOMCLOSED", true},    {"PASSCODE", "0000"}};
    for (const bool custom : {false, true}) {
        // Made anew for each kind of room, so that nothing carries over from the first.
        OnlineGames games;
        OnlineGame& a = games.AddPlayer();
        OnlineGame& liar = games.AddPlayer();
        for (Driver* game : {&a, &liar}) game->Allow("The server refused room properties");
        if (custom) {
            CreateCustomRoom(a);
        } else {
            a.Click("Start/Play");
        }
        a.Run(2);
        liar.Realtime().JoinRoom(RoomOf(a));
        a.Run(1);
        // Writes from outside the room would prove nothing.
        ASSERT_TRUE(liar.Realtime().InRoom());
        // Sent one by one, since a single write could be refused as a whole for one bad key and
        // hide that another would have passed.
        for (const auto& lie : lies) liar.Realtime().SetRoomProperties({lie});
        liar.Realtime().SetRoomProperties({{"LIAR", true}});
        a.Run(0.5);
        const services::Properties& seen = a.Realtime().CurrentRoom()->properties;
        // A key of the player's own gets through, which shows that its writes do arrive and that
        // the lies were not merely late.
        EXPECT_TRUE(seen.Contains("LIAR"));
        for (const auto& [key, lie] : lies) {
            const services::PropertyValue* value = seen.Find(key);
            // The key may be absent or hold the master's value; only the lie itself is a failure.
            EXPECT_FALSE(value && *value == *lie) << key << (custom ? " in a custom room" : "");
        }
    }
}

}  // namespace
}  // namespace fizzwick
