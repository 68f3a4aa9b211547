/*
 * Tests which screen a player reaches on leaving a match by each of its exits. No match is played:
 * for every row of a table, `Follow` puts the configuration, the gameplay status and the offline
 * flag into the state such a match would leave behind, calls the exit, lets time pass and checks
 * the screen and its backdrop. One signed-in game serves all rows of a test, so `Follow` first
 * clears what the row before has left. The exits read part of the situation from that shared state
 * and get the rest as arguments.
 */
#include "match/session/return_routing.h"

#include "backend/play_fab_manager.h"
#include "framework/net/realtime.h"
#include "match/match_fixture.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {
namespace {

using namespace ReturnRouting;

/// What a player has played, as the ways out of a match see it.
struct Situation {
    GameplayStatus status = GameplayStatus::Quickplay;
    bool localGame = false;
    bool offline = false;
    // Passed to the exits as an argument, like `tournament`; the first three are put into the
    // game's state instead.
    bool watches = false;
    bool tournament = false;
};

// One row of a table: the name is used in failure messages, and `screen` is where the exit must
// lead.
struct Way {
    std::string_view name;
    Situation before;
    Layer screen;
};

struct ReturnRoutes : MatchFixture {
    ReturnRoutes() {
        game.SignIn();
        game.CloseMenus();
    }

    /// Leaves by `leave` as if from a match of that kind, and tells whether it ends on `screen`.
    void Follow(const Way& way, const std::function<void(const Situation&)>& leave) {
        // The lobby of the way before may have found a room.
        UIManager::Instance()->HideAll();
        if (Realtime().InRoom()) Realtime().LeaveRoom();
        game.Run(1);
        ASSERT_FALSE(Realtime().InRoom()) << way.name;
        Config& config = *Config::Instance();
        config.SetRuntimeConfig(GameMode::Brawl, *ParseField<const MapPreset*>("workshop"), way.before.localGame);
        Events::Instance()->SetGameplayStatus(way.before.status);
        // Switched on just for the exit and off again below, so that the next row starts online.
        PlayFabManager::Instance()->IsOfflineMode = way.before.offline;

        leave(way.before);
        // Past every delay of the screens and the backdrops.
        game.Run(1.5);
        PlayFabManager::Instance()->IsOfflineMode = false;
        EXPECT_TRUE(IsShown(way.screen)) << way.name;
        // The rewards screen has a backdrop of its own, the others share the menu's.
        const GameEnvironment backdrop =
            way.screen == Layer::LevelProgress ? GameEnvironment::LevelProgess : GameEnvironment::PlayerMenu;
        EXPECT_EQ(UIManager::Instance()->ActiveEnvironment, backdrop) << way.name;
        // Leaving a custom match for the main screen must also undo the mode set for that match.
        if (way.before.status == GameplayStatus::Custom && way.screen == Layer::Main) {
            EXPECT_EQ(config.CurrentGameMode(), config.DefaultGameMode) << way.name;
        }
    }

    // The routine goes on over later frames, after this has returned; the time that `Follow` lets
    // pass has to cover it.
    static void Run(Routine leaving) { SpindrelIntegration::Instance()->StartRoutine(std::move(leaving)); }
};

TEST_F(ReturnRoutes, TheHudsLeaveButtonTakesEachPlayerWhereTheyBelong) {
    using enum GameplayStatus;
    // Watching outweighs the tournament: a spectator in a tournament room goes to the main screen,
    // while a player there goes to the hub.
    const Way ways[] = {
        {"custom match on one device", {.status = Custom, .localGame = true}, Layer::Main},
        {"online custom match", {.status = Custom}, Layer::Lobby},
        {"offline match", {.offline = true}, Layer::Main},
        {"spectator in a tournament room", {.watches = true, .tournament = true}, Layer::Main},
        {"tournament match", {.status = Tournament, .tournament = true}, Layer::TournamentHub},
        {"ordinary online match", {}, Layer::LevelProgress},
    };
    for (const Way& way : ways) {
        // The two flags come in the opposite order in `LeaveFromMatchOver`, and as both are bools
        // the compiler would not notice a swap.
        Follow(way, [](const Situation& s) { LeaveFromHud(s.watches, s.tournament); });
    }
}

TEST_F(ReturnRoutes, TheMatchOverScreensLeaveButtonTakesEachPlayerWhereTheyBelong) {
    using enum GameplayStatus;
    // Here either sign of a tournament is enough, the room or the status, so each has a row
    // without the other.
    const Way ways[] = {
        {"tournament room", {.tournament = true}, Layer::TournamentHub},
        {"tournament status", {.status = Tournament}, Layer::TournamentHub},
        {"custom match on one device", {.status = Custom, .localGame = true}, Layer::Main},
        {"online custom match", {.status = Custom}, Layer::Lobby},
        {"replay or spectator", {.watches = true}, Layer::Main},
        {"ordinary online match", {}, Layer::LevelProgress},
    };
    for (const Way& way : ways) {
        Follow(way, [](const Situation& s) { LeaveFromMatchOver(s.tournament, s.watches); });
    }
}

TEST_F(ReturnRoutes, TheDeathScreenAndThePauseLeadToTheRewardsOnlyAfterAnOrdinaryDeath) {
    using enum GameplayStatus;
    const Way deaths[] = {
        {"offline match", {.offline = true}, Layer::Main},
        {"ordinary online match", {}, Layer::LevelProgress},
        {"custom match on one device", {.status = Custom, .localGame = true}, Layer::Main},
        {"online custom match", {.status = Custom}, Layer::Lobby},
    };
    // The death screen gets no arguments and goes by the shared state alone.
    for (const Way& way : deaths) Follow(way, [](const Situation&) { Run(LeaveFromDeathScreen()); });

    // Here `watches` stands for a player whose robot died while the pause screen was open.
    const Way pauses[] = {
        {"dead in an ordinary match", {.watches = true}, Layer::LevelProgress},
        {"dead offline", {.offline = true, .watches = true}, Layer::Main},
        {"alive in an ordinary match", {}, Layer::Main},
        {"dead in a ranked match", {.status = Ranked, .watches = true}, Layer::Main},
        {"dead in a custom match", {.status = Custom, .watches = true}, Layer::Main},
    };
    // Counted from here, after the deaths, so the 2 below is the total of the five pauses. It does
    // not tell which of them raised the signal.
    const int& leftEarly = Count(Events::Instance()->OnPlayerLeftMatch);
    // Only a dead player of an ordinary online match gets the rewards. A dead one in an online
    // custom match goes to the main screen, not to the lobby as from the death screen.
    for (const Way& way : pauses) Follow(way, [](const Situation& s) { Run(LeaveFromPause(s.watches)); });
    EXPECT_EQ(leftEarly, 2);
}

}  // namespace
}  // namespace fizzwick
