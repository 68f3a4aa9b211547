/*
 * Tests how arenas come about, from a generator, a text picture or a stored preset, and whether
 * they can be played. The match is built from a configuration, and the finished grid is then
 * compared as text, cell by cell or by the state of the random generator. That state matters
 * because every session must draw equally often to stay in step.
 */
#include <gmock/gmock.h>

#include "simulation_rig/test_match.h"
#include "support/throws.h"

namespace fizzwick::Simulation {
namespace {

using testing::ElementsAre;

// Leaves the layout empty, so the cells come from the generator, with 13 by 11 cells unless a test
// changes the size.
RuntimeConfig Generated(int chance) {
    RuntimeConfig config;
    config.IsLocalGame = true;
    config.Seed = 1;
    config.NormalBlockSpawnChance = chance;
    return config;
}

// Returns the rows from the highest Y down, like the pictures. Holes become blanks, and bombers
// are drawn last, over their cells. It suits only grids whose valid cells are empty, walls or
// crates, since the content serves as the index into three characters.
std::vector<std::string> Draw(const Frame& f) {
    std::vector<std::string> rows(f.Bounds().Height());
    for (const CellData& cell : f.Grid()) {
        rows[f.Bounds().Height() - 1 - cell.Point.Y] += cell.IsValid() ? ".#x"[static_cast<int>(cell.Content)] : ' ';
    }
    for (const VuzoraVad& man : f.GetAllVeriziVod())
        rows[f.Bounds().Height() - 1 - f.PointOf(man).Y][f.PointOf(man).X] = 'o';
    return rows;
}

// A generator with the match's seed, moved on by the given number of draws. Equality with a
// frame's generator proves how many draws were made.
NewRNGSession AfterDraws(int count) {
    NewRNGSession random(1, 1);
    while (count-- > 0) random.Random();
    return random;
}

// At chance 100 every cell that may hold a crate gets one, so the remaining dots are the ones kept
// free beside the starts. Eight players add the middle of each side to the four corners.
TEST(GeneratedGrid, KeepsRoomAroundEveryStartPosition) {
    RuntimeConfig config = Generated(100);
    config.GridHeight = 9;
    EXPECT_THAT(Draw(TestMatch(config, 4).f),
                ElementsAre("o.xxxxxxxxx.o", ".#x#x#x#x#x#.", "xxxxxxxxxxxxx", "x#x#x#x#x#x#x", "xxxxxxxxxxxxx",
                            "x#x#x#x#x#x#x", "xxxxxxxxxxxxx", ".#x#x#x#x#x#.", "o.xxxxxxxxx.o"));
    EXPECT_THAT(Draw(TestMatch(config, 8).f),
                ElementsAre("o.xxx.o.xxx.o", ".#x#x#.#x#x#.", "xxxxxxxxxxxxx", ".#x#x#x#x#x#.", "o.xxxxxxxxx.o",
                            ".#x#x#x#x#x#.", "xxxxxxxxxxxxx", ".#x#x#.#x#x#.", "o.xxx.o.xxx.o"));
}

TEST(GridBuilders, DrawOncePerCandidateWhateverTheChanceAndThenShuffleTheSpawns) {
    // The grid has 143 cells, of which 6 by 5 are walls. The other 113 cost one draw each, even at
    // chance 0 and beside the starts, and shuffling four spawns takes 3 more.
    EXPECT_EQ(TestMatch(Generated(0), 4).f.NewRNG(), AfterDraws(13 * 11 - 6 * 5 + 3));

    RuntimeConfig config = PictureConfig({"1 x # x 2"});
    config.NormalBlockSpawnChance = 0;
    TestMatch match(config, 2);
    EXPECT_EQ(match.f.NewRNG(), AfterDraws(2 + 1));
    match.Begin();
    EXPECT_EQ(match.f.NewRNG(), AfterDraws(2 + 1 + 1)) << "the intro shuffles again, in vain";
}

TEST(GridBuilders, DisagreeOnADrawThatEqualsTheChance) {
    // Seed 1 draws 12, 73 and 80 first.
    RuntimeConfig layout = PictureConfig({"x x 1"});
    layout.NormalBlockSpawnChance = 73;
    // The second crate draws 73 at chance 73 and is left out, so a layout needs a draw below the
    // chance.
    EXPECT_THAT(Draw(TestMatch(layout, 1).f), ElementsAre("x.o"));

    // This cell gets the third draw, 80, and keeps its crate at chance 80: the generator accepts
    // an equal draw. Making both comparisons alike would change the arena that a seed gives.
    EXPECT_EQ(TestMatch(Generated(80), 4).ContentAt({0, 2}), CellContent::DestructibleBlock);
    EXPECT_EQ(TestMatch(Generated(79), 4).ContentAt({0, 2}), CellContent::None);
}

// Columns 1 and 3 have priority and go to the first two players, then columns 0 and 2 follow. The
// fifth player finds no spawn left and shares column 3 with the first.
TEST(Layout, SpawnsPriorityCellsFirstAndSharesTooFewOfThem) {
    RuntimeConfig config = PictureConfig({"1 2 3 4  "});
    config.GameMode = GameMode::Tutorial;
    config.MapLayoutData[1].IsPrioritySpawnPoint = config.MapLayoutData[3].IsPrioritySpawnPoint = true;
    TestMatch match(config, 5);
    std::vector<int> columns;
    columns.reserve(5);
    for (int player = 0; player < 5; ++player) columns.push_back(match.Where(player).X);
    EXPECT_THAT(columns, ElementsAre(3, 1, 0, 2, 3));
    EXPECT_FALSE(match.f.GetCell(Point{4, 0}).IsValid());
}

// The marks span 17 columns, of which 14 fit on the grid. That still leaves 42 endpoints and 14
// waypoints, more than the 40 and 10 that are kept; the surplus must be dropped without an error.
TEST(Layout, WithCellsOffTheGridOrTooManyMarksStillPlays) {
    RuntimeConfig config = Generated(50);
    config.GameMode = GameMode::Tutorial;
    for (int x = -8; x <= 8; ++x) {
        for (int y = -3; y <= 0; ++y) {
            const CellContent mark = y == 0 ? CellContent::Waypoint : CellContent::DeathZoneEndPoint;
            config.MapLayoutData.push_back({.Type = CellType::Floor, .Content = mark, .X = x, .Y = y});
        }
    }
    config.GridWidth = config.GridHeight = 14;
    const LogCapture log;
    TestMatch match(config, 4);
    match.Begin();
    match.Run(60);
    EXPECT_EQ(match.f.Global().BattleRoyale.EndPointCount, 40);
    EXPECT_EQ(match.f.Global().TutorialData.AvailableWaypointCount, 10);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Turning each arrow around would not do: the belt at (0, 0) points up, and its opposite leads off
// the grid. A switched corner has to lead to the belt that fed it, here (1, 0).
TEST(Picture, TurnsALoopOfBeltsAroundWhenSwitched) {
    TestMatch match(PictureConfig({"> v 1", "^ v .", "^ < ."}), 1);
    Point point{0, 0};
    std::vector<Point> visited;
    match.f.SwitchConveyorBeltDirection();
    do {
        point = point + Offset(match.f.GetCell(point).GetCurrentDirection(match.f));
        // The limit of nine steps ends the walk if the belts never lead back to the start.
        visited.push_back(point);
    } while (point != Point{} && visited.size() < 9);
    EXPECT_THAT(visited, ElementsAre(Point{1, 0}, Point{1, 1}, Point{1, 2}, Point{0, 2}, Point{0, 1}, Point{0, 0}));
}

// Cells stand at every second character with a space between them, rows must be equally long, and
// the number of columns must be odd. Each picture breaks one of these rules.
TEST(Picture, WithATypoIsRefused) {
    EXPECT_THAT([] { PictureConfig({"1 ? 2"}); }, FailsSaying("'?'"));
    EXPECT_THAT([] { PictureConfig({"1 2"}); }, FailsSaying("odd"));
    EXPECT_THAT([] { PictureConfig({"1 . 2", ". .", ". . ."}); }, FailsSaying("length"));
    EXPECT_THAT([] { PictureConfig({"1 .x2"}); }, FailsSaying("space"));
}

/// Whether a bomb of reach 1 can be dropped next to the spawn and escaped around a corner, with every crate standing.
bool HasRoomToHide(Frame& f, Point spawn) {
    const auto free = [&](Direction side) { return f.GetCell(spawn + Offset(side)).Movable(f); };
    // One free cell on each axis is enough. With the bomb on the left neighbour, for instance, the
    // bomber walks back over the spawn and up, where a reach of 1 does not hit him.
    return (free(Direction::Left) || free(Direction::Right)) && (free(Direction::Up) || free(Direction::Down));
}

TEST(Arenas, GiveEveryPlayerRoomToHideAndFitTheWire) {
    for (const MapPreset* arena : TestAssets()->All<MapPreset>()) {
        SCOPED_TRACE(arena->Guid);
        // Sends the configuration through its byte form first, so the match is built from what
        // another player would receive.
        RuntimeConfig config = RuntimeConfig::FromByteArray(ArenaConfig(arena->Guid, GameMode::Brawl, 1).ToByteArray());
        // Every crate is made to stand, the tightest case for the room around a spawn.
        config.NormalBlockSpawnChance = 100;
        TestMatch match(config, arena->PlayerCount);
        EXPECT_GE(arena->MaxPlayerCount, arena->PlayerCount);
        if (arena->Guid.starts_with("tutorial")) continue;
        for (const MapLayoutCell& spawn : match.f.GetPlayerSpawnCells()) {
            EXPECT_TRUE(HasRoomToHide(match.f, match.f.Bounds().Centre() + Point{spawn.X, spawn.Y}));
        }
        if (arena->RoundTime > 0) {
            EXPECT_TRUE(std::ranges::all_of(match.f.Grid(), &CellData::IsValid)) << "a hole would stall the spiral";
        }
    }
}

// Cells are counted by their rounded distance from each possible endpoint. The farthest ring must
// lie within the starting radius, and each ring must stay below the capacity of the event's cell
// list.
TEST(Arenas, TheZoneStartsOutsideTheIslandAndNeverWipesMoreThanAnEventHolds) {
    TestMatch match(ArenaConfig("scrap-island", GameMode::BattleRoyale, 1), 1);
    const BattleRoyale& zone = match.f.Global().BattleRoyale;
    EXPECT_FALSE(match.f.GetCell(Point{}).IsValid()) << "the zone spares this cell";
    ASSERT_GT(zone.EndPointCount, 0);
    // The endpoints sit in an array of fixed size, and only the first EndPointCount entries are
    // filled.
    for (const Point endpoint : std::span(zone.AvailableEndpoints).first(zone.EndPointCount)) {
        std::map<int, int> rings;
        for (const CellData& cell : match.f.Grid()) {
            if (cell.IsValid()) ++rings[RoundToInt(ToVector(cell.Point - endpoint).Magnitude())];
        }
        EXPECT_LE(rings.rbegin()->first, zone.ZoneRadius);
        EXPECT_THAT(rings, testing::Each(testing::Pair(testing::_, testing::Lt(CellsContainer::CellDatasSize))));
    }
}

}  // namespace
}  // namespace fizzwick::Simulation
