/*
 * Tests the two ways an arena closes in: the sudden-death spiral, which wipes one cell at a time,
 * and the battle royale zone, which wipes everything beyond a shrinking radius. The tests
 * subscribe with Listen() before running the match, then compare the ticks and cells of the
 * collected events. Frames run at 60 ticks a second, which links the configured seconds to the
 * tick counts.
 */
#include <gmock/gmock.h>

#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Player 0 starts in the centre and players 1 to 3 in the same row. Marks without a player are
// simply left over, as in the test with two.
RuntimeConfig Square(int roundTime) {
    RuntimeConfig config = PictureConfig({". . . . .", ". . . . .", "3 4 1 2 .", ". . . . .", ". . . . ."});
    config.RoundTimeInSec = roundTime;
    config.SuddenDeathPauseRadius = 1;
    config.SuddenDeathPauseDuration = 5;
    return config;
}

// Counts rings outward from the centre (2, 2): the centre is 0, the 8 cells around it are 1 and
// the 16 border cells are 2.
int RingOf(const CellData& cell) {
    return std::max(std::abs(cell.Point.X - 2), std::abs(cell.Point.Y - 2));
}

// A start is a corner plus one of two directions, which makes eight. Seeds are tried until all
// eight have turned up, so the loop ends only if the simulation can produce each of them.
TEST(SuddenDeath, SpiralsInFromAnyCornerPausesOnceAndEndsTheRound) {
    std::set<std::tuple<int, int, Direction>> starts;
    for (int seed = 1; starts.size() < 8; ++seed) {
        RuntimeConfig config = Square(30);
        config.Seed = seed * 7919;
        TestMatch match(config, 2);
        match.BeginInOrder({Loadout(), Loadout()});
        match.Man(1).Fields.Shielded = true;
        match.f.Global().RoundTimer.Time = 0;
        const auto& started = match.Listen<EventSuddenDeathStarted>();
        const auto& wiped = match.Listen<EventCellDestroyed>();
        match.RunUntil<EventSuddenDeathStarted>();
        // A start that was seen before is skipped, which saves playing the rest of that round.
        if (!starts.emplace(started[0].StartCell.Point.X, started[0].StartCell.Point.Y, started[0].StartDirection)
                 .second)
            continue;
        match.RunUntil<EventRoundFinished>();

        // More than 17 cells make sure that both the step after the pause and the return to the
        // usual pace are compared.
        ASSERT_GT(wiped.size(), 17U);
        EXPECT_THAT(started, SizeIs(1));
        EXPECT_EQ(wiped[0].Tick - started[0].Tick, 181);
        for (size_t i = 1; i < wiped.size(); ++i) {
            EXPECT_EQ(RingOf(wiped[i].Cell), i < 16 ? 2 : 1);
            EXPECT_EQ(ToVector(wiped[i].Cell.Point - wiped[i - 1].Cell.Point).Magnitude(), 1);
            // The border takes indices 0 to 15, so index 16 is the first cell of ring 1, where the
            // pause radius applies. The five-second pause adds 301 ticks to the usual 22.
            EXPECT_EQ(wiped[i].Tick - wiped[i - 1].Tick, i == 16 ? 301 + 22 : 22);
        }
        EXPECT_TRUE(match.Man(1).Fields.Deceased) << "no shield helps";
        EXPECT_EQ(match.f.Global().RoundTimer.Time, 30);
    }
}

// One death among four leaves the full 30 seconds. Two deaths are half, yet although they happen
// at the very start, the spiral waits until second 20, or tick 1200.
TEST(SuddenDeath, ComesWhenTheTimeIsUpOrHalfAreDeadButNeverInTheFirstTwentySeconds) {
    for (const auto& [deaths, seconds] : {std::pair{1, 30}, {2, 20}}) {
        TestMatch match(Square(30), 4);
        match.BeginInOrder(std::vector(4, Loadout()));
        for (int player = 0; player < deaths; ++player) match.Man(player).Die(match.f);
        EXPECT_NEAR(match.RunUntil<EventSuddenDeathStarted>(), 60 * seconds, 2);
    }
}

TEST(SuddenDeath, SetsOffTheBombOnItsCellAndKillsNobodyTwice) {
    TestMatch match(Square(30), 3);
    match.BeginInOrder(std::vector(3, Loadout()));
    match.RunUntil<EventCellDestroyed>();
    // Cells fall 22 ticks apart, so 21 ticks stop just before the next one goes. The single Run()
    // further down is the tick that wipes it.
    match.Run(21);
    const Point next = match.f.Global().SuddenDeath.CurrentTilePos;
    const auto& deaths = match.Listen<EventVuzoraVadDeceased>();
    match.Put(2, next);
    // A bomb with no time left goes off in the same tick as the cell is wiped. Player 2 is hit by
    // both and must still be reported dead once.
    match.PlaceBomb(0, next).Fields.TTL = 0;
    match.Run();
    EXPECT_THAT(deaths, SizeIs(1));

    match.Run(21);
    const Point after = match.f.Global().SuddenDeath.CurrentTilePos;
    const Bomb& bomb = match.PlaceBomb(0, after);
    match.Run();
    EXPECT_TRUE(bomb.Fields.Exploding);
    match.Run(15);
    EXPECT_FALSE(match.f.GetCell(after).IsValid());
}

// The star at X 8 is the centre of the zone. One interval of 10 seconds and five of 5 make the 35
// seconds on the timer, and the pause of 7 comes on top, so the last step falls in second 42.
TEST(Zone, ShrinksAtTheSpeedOfEachSegmentAndPausesAtItsEndRadius) {
    RuntimeConfig config = PictureConfig({"  1 . . . . . . * . . . . . 2 . ."});
    config.GameMode = GameMode::BattleRoyale;
    config.IsLocalGame = false;
    config.SpectatorCount = 0;
    config.BattleRoyaleConfig = {.ZoneRadius = {6, 4}, .ZoneSpeed = {10, 5}, .ZoneEndRadius = 2, .PauseDuration = 7};
    TestMatch match(config, 3);
    match.Begin(std::vector(3, Loadout()));
    match.Put(0, {8, 0});
    match.Put(1, {8, 0});
    match.Put(2, {14, 0});
    const int start = match.f.Number();
    const auto& steps = match.Listen<EventCellsDestroyed>();
    const auto& stops = match.Listen<EventTheZoneStopped>();
    EXPECT_EQ(match.f.Global().RoundTimer.Time, 35);

    EXPECT_EQ(match.RunUntil<EventTheZoneStarted>(), 1);
    EXPECT_FALSE(match.Man(2).Fields.Deceased) << "exactly on the radius";
    match.RunUntil<EventRoundFinished>();

    std::vector<int> seconds;
    seconds.reserve(steps.size());
    for (const EventCellsDestroyed& step : steps) seconds.push_back((step.Tick - start) / 60);
    EXPECT_THAT(seconds, ElementsAre(0, 10, 15, 20, 27, 32, 37, 42));
    ASSERT_THAT(stops, SizeIs(1));
    EXPECT_EQ(stops[0].Tick, steps[3].Tick);
    // At radius 6 the cells at X 1, 15 and 16 lie outside. The hole at X 0 is not reported, so the
    // list ends after three entries.
    EXPECT_EQ(steps[0].Cells.CellDatas[2].Point, (Point{16, 0}));
    EXPECT_FALSE(steps[0].Cells.CellDatas[3].IsValid());
}

// At least 49 of fifty bombers must die for one to win, and the zone has to manage that without
// the spiral ever starting.
TEST(Zone, ClosesOnFiftyBotsUntilOneHasWon) {
    const LogCapture log;
    TestMatch match(ArenaConfig("scrap-island", GameMode::BattleRoyale, 3), 1);
    match.Begin();
    const auto& deaths = match.Listen<EventVuzoraVadDeceased>();
    const auto& spirals = match.Listen<EventSuddenDeathStarted>();
    match.RunUntil<EventRoundFinished>();
    EXPECT_GE(deaths.size(), 49U);
    EXPECT_TRUE(match.f.IsGameOver());
    EXPECT_THAT(spirals, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace fizzwick::Simulation
