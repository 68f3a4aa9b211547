/*
 * Checks what the computer-steered bombers see, what they aim for and when they act. The grid and
 * target tests draw a small arena as text, refresh the bot's grid with Look() and read the chosen
 * target back from the bomber's BotData. Each target query follows a Look() at the current state.
 * The later tests work on running matches instead, and the last one plays many rounds and puts
 * limits on the totals.
 */
#include <iostream>

#include <gmock/gmock.h>

#include "lockstep/asset_database.h"
#include "simulation/assets/simulation_assets.h"
#include "simulation/bots/ai_utils.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation_rig/bot_census.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

/// Player 0 is the bot, and has just looked around.
class BotView : public TestMatch {
public:
    // The first string of a picture is the row with the highest Y. A digit marks a start cell, and
    // beginning in order puts player 0 on mark 1, player 1 on mark 2 and so on.
    BotView(const std::vector<std::string>& picture, int players) : TestMatch(PictureConfig(picture), players) {
        BeginInOrder(std::vector(players, Loadout(kGhostAbility)));
    }

    // Returns a reference into the bomber's own fields, so a test can keep it and read what later
    // AIUtils calls store there. PrepareGrid serves the whole frame, whereas Update searches from
    // one bomber, here up to 8 steps far.
    FSMCommonData& Look() {
        f.BotGrid().PrepareGrid(f);
        f.BotGrid().Update(f, Man(0), 8);
        return Man(0).Fields.BotData;
    }
};

// Both bombs reach 2 cells. The one at (2, 1) burns left to (0, 1), but the crate at (3, 1) stops
// it on the right and stays unmarked. Cells (1, 1) and (2, 0) lie in both blasts and name the bomb
// that was placed first.
TEST(BotGrid, MarksWhatEachBombWillBurn) {
    BotView view({". . . . .", ". . . x .", "1 . . . ."}, 1);
    view.Man(0).Fields.BombReach = 2;
    const EntityRefBomb later = view.PlaceBomb(0, {2, 1}).EntityRef();
    const EntityRefBomb earlier = view.PlaceBomb(0, {1, 0}).EntityRef();
    view.Look();

    std::vector<std::string> danger(3);
    for (const CellData& cell : view.f.Grid()) {
        const EntityRefBomb bomb = view.f.BotGrid().GetCell(cell.Point).BombInSight;
        danger[2 - cell.Point.Y] += bomb == later ? 'b' : bomb == earlier ? 'a' : '.';
    }
    EXPECT_THAT(danger, testing::ElementsAre(".ab..", "bbb..", "aaba."));
}

// The way to (6, 2) is 2 steps up and 6 to the right, exactly 8, so (7, 2) is one too far. Of the
// other targets, (3, 0) is shut in by walls and a crate, (0, 0) is the start itself and (-1, 0) is
// off the grid.
TEST(BotGrid, FindsWaysOfUpToEightSteps) {
    BotView view({". . . . . . . . .", ". # # # # # # # #", "1 . x . . . . . ."}, 1);
    view.Look();
    const BotGridData& grid = view.f.BotGrid();
    EXPECT_EQ(grid.GetCell({6, 2}).Cost, 8);
    EXPECT_EQ(grid.FindDirectionTo({6, 2}, {0, 0}), Direction::Up);
    EXPECT_EQ(grid.GetCell({1, 0}).DestructibleNeighbors, 1);
    for (const Point unreachable : {Point{7, 2}, Point{3, 0}, Point{0, 0}, Point{-1, 0}}) {
        EXPECT_EQ(grid.FindDirectionTo(unreachable, {0, 0}), Direction::None);
    }
}

// The bot stands at X 2, player 1 two cells away and player 2 three. Once player 1 has turned into
// a ghost, the farther player 2 at X 5 becomes the target.
TEST(BotTargets, TheEnemyIsTheNearestThatIsNoGhost) {
    BotView view({"2 . 1 . . 3 ."}, 3);
    FSMCommonData& data = view.Look();
    AIUtils::FindTargetEnemy(view.f, view.Man(0));
    EXPECT_EQ(data.Enemy, view.Man(1).EntityRef());

    view.Press(1, {.AbilityA = true});
    view.Look();
    AIUtils::FindTargetEnemy(view.f, view.Man(0));
    EXPECT_EQ(data.target, (Point{5, 0}));
}

// The bomb burns its own cell and the neighbours (1, 0), (3, 0) and (2, 1). The belt at (0, 0) is
// out of the blast but would carry the bomber, so only (2, 2) is left. Asking ten times would
// expose a choice that varies.
TEST(BotTargets, ProtectionIsOffTheBeltsAndOutOfTheFlames) {
    BotView view({"# # . # #", "# # . # #", "> . 1 . x"}, 1);
    view.PlaceBomb(0, {2, 0});
    FSMCommonData& data = view.Look();
    for (int draw = 0; draw < 10; ++draw) {
        AIUtils::FindProtection(view.f, view.Man(0), 6);
        EXPECT_EQ(data.target, (Point{2, 2}));
    }
}

// At (3, 1) a bomb touches three crates: above, below and to the right. The open cell to the left
// is the way out. Reachable cells elsewhere touch one crate at most.
TEST(BotTargets, TheDropSpotTouchesMostCratesAndLeavesRoomToRun) {
    BotView view({"x . . x .", "x . . . x", "x . 1 x ."}, 1);
    FSMCommonData& data = view.Look();
    AIUtils::FindDropSpot(view.f, view.Man(0));
    EXPECT_EQ(data.target, (Point{3, 1}));
}

// The predicted frame runs 300 ticks with the same inputs and the bomber stays at its spawn,
// because prediction must not steer it. The verified frame then does place a bomb.
TEST(Bot, SteersAPlayerWhoIsAwayButOnlyOnVerifiedTicks) {
    TestMatch match(ArenaConfig("workshop", GameMode::Brawl, 2), 2);
    match.Begin({Loadout(), Loadout()});
    const FPVector2 spawn = match.Man(0).Position();
    match.Hold(0, {}, lockstep::InputFlags::PlayerNotPresent);

    Frame predicted(match.context);
    predicted.CopyFrom(match.f);
    for (int tick = 0; tick < 300; ++tick) predicted.Simulate(match.Inputs(), false);
    EXPECT_EQ(predicted.FindBomberOf(0)->Position(), spawn);

    match.RunUntil<EventBombPlaced>();
    // Waits until the bomber is walking; otherwise its standing still after the next tick would
    // prove nothing about the player's return.
    match.RunUntil([&] { return match.Man(0).Fields.Moving; });
    match.Hold(0, {});
    match.Run();
    EXPECT_FALSE(match.Man(0).Fields.Moving) << "the player is back";
}

// Each span becomes a bracketed label, so nesting shows in the text. Bombs are entered in the grid
// every tick, but the search and the graph run only when the frame number leaves 1 on division by
// 5, which happens once in the five ticks watched.
TEST(Bot, ThinksInItsTurnAndTellsTheProfiler) {
    struct Trace : lockstep::Profiler {
        void Begin(std::string_view label) override { text.append("[").append(label); }
        void End() override { text += ']'; }
        std::string text;
    } trace;
    TestMatch match(PictureConfig({"1 . 2"}), 2);
    match.Begin({Loadout()});
    match.context.profiler = &trace;

    for (int tick = 0; tick < 5; ++tick) {
        match.Run();
        const std::string thinking =
            match.f.Number() % 5 == 1 ? "[Grid updates[Dijkstra[Array copy]]][AI Graph Update]" : "";
        EXPECT_EQ(std::exchange(trace.text, ""), "[Prepare Grid - (Re)Init][Prepare Grid - Set Bombs]" + thinking);
    }
}

// With a blackboard the first action would store 3, which is at least 0, and the graph would move
// on to Done. Without one the actions must pass harmlessly and the check must fail, on three
// updates in a row.
TEST(Bot, AGraphMayNameTheBlackboardNodesThoughNoBomberCarriesABlackboard) {
    const lockstep::AssetDatabase assets(SimulationAssetTypes(),
                                         Json::Parse(R"([{"Type": "HFSMRoot", "Guid": "counting",
        "States": [
            {"Name": "Count", "Transitions": [{"If": [{"Type": "CheckBlackboardInt", "DesiredValue": 0}], "To": "Done"}],
             "Actions": [{"Type": "SetBlackboardInt", "Key": "Crates", "Value": 3},
                         {"Type": "IncreaseBlackboardInt", "IncrementAmount": 2}]},
            {"Name": "Done"}]}])"));
    const auto* graph = assets.Find<lockstep::HFSMRoot>("counting");
    ASSERT_TRUE(graph);
    TestMatch match(PictureConfig({"1 . 2"}), 2);
    match.Begin({Loadout()});
    lockstep::HFSMData data;
    graph->Init(data);
    BotContext context{{}, match.f, match.Man(0)};

    for (int step = 0; step < 3; ++step) graph->Update(data, FP(1), context);
    EXPECT_EQ(graph->StateName(data), "Count") << "there is no integer that could be at least 0";
}

// The whole census takes seconds only when optimised.
#ifdef NDEBUG
constexpr int kRoundsPerArena = 50;
#else
constexpr int kRoundsPerArena = 3;
#endif

// The limits are products, so no division can round or meet a zero. Of 100 deaths, at most 19 may
// come from a bot's own bomb in Brawl and 33 in Rumble.
TEST(Bot, IsWorthPlayingAgainst) {
    for (const auto& [size, mode] :
         {std::pair{CustomArenaType::Small, GameMode::Brawl}, {CustomArenaType::Medium, GameMode::Rumble}}) {
        BotCensus census;
        for (const MapPreset* arena : TestAssets()->All<MapPreset>()) {
            if (arena->ArenaType != size || arena->Guid.starts_with("tutorial")) continue;
            // The seed follows the census's running count, not this loop's counter, which starts
            // again at 0 for every arena.
            for (int round = 0; round < kRoundsPerArena; ++round)
                census.PlayRound(arena->Guid, mode, 7919 * (census.rounds + 1));
        }
        std::cout << EnumName(mode) << ": " << census.Describe() << '\n';
        // Most of the larger arenas have belts, and a bot does not foresee where they will carry its bomb.
        EXPECT_LT((mode == GameMode::Brawl ? 5 : 3) * census.deathsByOwnBomb, census.deaths);
        EXPECT_LT(census.longestStandstillTicks, 10 * 60);
        EXPECT_GT(census.cratesBroken, 30 * census.rounds);
        EXPECT_GT(census.powerUpsCollected, 5 * census.rounds);
    }
}

}  // namespace
}  // namespace fizzwick::Simulation
