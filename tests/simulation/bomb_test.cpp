/*
 * Checks bombs, their flames and the power-ups they set free, in matches small enough to follow
 * cell by cell. Each test builds its own matches from a picture whose top row has the highest y,
 * so nothing carries over from one test to the next. The flame tests set bombs off without waiting
 * for the fuse and then look at the cells around them. Those about loot use seed 1 and hang on the
 * numbers it draws.
 */
#include <gmock/gmock.h>

#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Sets off a bomb of player 0 at once and runs until none of that player's bombs is active, ones
// laid earlier included. The new reach stays with the player afterwards.
void Explode(TestMatch& match, Point point, int reach = 1) {
    match.Man(0).Fields.BombReach = reach;
    match.PlaceBomb(0, point).Detonate(false);
    match.RunUntil([&] { return match.Man(0).Fields.BombsActive == 0; });
}

TEST(Bomb, BurnsThreeSecondsThenGrowsACellEveryFiveTicks) {
    TestMatch match(PictureConfig({". . .", ". 1 .", ". . ."}), 1);
    match.Begin({Loadout()});
    match.Man(0).Fields.Shielded = true;
    match.Hold(0, {.Drop = true});
    match.Run();
    const Bomb& bomb = *match.f.GetAllBombs();
    const EntityRefBomb ref = bomb.EntityRef();

    // 180 ticks are three seconds. The first cell is reached 6 ticks into the blast, and the bomb
    // is gone 5 later.
    EXPECT_EQ(match.RunUntil([&] { return bomb.Fields.Exploding; }), 180);
    EXPECT_EQ(match.RunUntil([&] { return bomb.Fields.ReachRightUp.X == 1; }), 6);
    EXPECT_EQ(bomb.Fields.ReachLeftDown, (Point{1, 1}));
    EXPECT_EQ(match.RunUntil([&] { return !match.f.GetBomb(ref); }), 5);
    match.Run(5);
    EXPECT_EQ(match.ContentAt({1, 1}), CellContent::None) << "a held button drops no second bomb";
    EXPECT_EQ(match.Man(0).Fields.BombsActive, 0);
}

TEST(Bomb, BreaksACrateWhosePowerUpLengthensTheNextFlame) {
    RuntimeConfig config = PictureConfig({"# . # # #", ". 1 . x x", "# # . # #"});
    config.PowerUpConfig.ItemChanceBombRange = 1;
    TestMatch match(config, 1);
    match.Begin({Loadout()});
    const auto& collected = match.Listen<EventPowerUpCollected>();
    const auto dropAndHide = [&] {
        match.Press(0, {.Drop = true});
        match.Walk(0, "LU");
        match.RunUntil([&] { return match.Man(0).Fields.BombsActive == 0; });
    };

    match.Walk(0, "R");
    dropAndHide();
    EXPECT_EQ(match.ContentAt({3, 1}), CellContent::PowerUp);
    EXPECT_EQ(match.ContentAt({4, 1}), CellContent::DestructibleBlock);

    // Leads down and right to column 3, which holds the power-up, then back to column 2 for the
    // same spot as before. The first flame ended in column 3; this one is a cell longer and gets
    // to the crate in column 4.
    match.Walk(0, "DRRL");
    ASSERT_THAT(collected, SizeIs(1));
    EXPECT_EQ(collected[0].PowerUpData, kAddRange);
    dropAndHide();
    EXPECT_EQ(match.ContentAt({4, 1}), CellContent::PowerUp);
    EXPECT_FALSE(match.Man(0).Fields.Deceased);
}

TEST(Flame, StopsAtWhatItMeetsOrPassesOver) {
    struct Case {
        CellContent content;
        bool destroyPowerUps;
        CellContent after;
        bool passes;
    };
    // The crate in column 2 is the gauge: it breaks only if the flame got past column 1. The
    // bomber is sheltered by the block in column 3.
    for (const Case& c : {Case{CellContent::FixedBlock, true, CellContent::FixedBlock, false},
                          Case{CellContent::BuiltBlock, true, CellContent::None, false},
                          Case{CellContent::PowerUp, true, CellContent::None, false},
                          Case{CellContent::PowerUp, false, CellContent::PowerUp, true},
                          Case{CellContent::Ability, true, CellContent::Ability, true}}) {
        RuntimeConfig config = PictureConfig({". . x # 1"});
        config.PowerUpConfig.DestroyPowerups = c.destroyPowerUps;
        TestMatch match(config, 1);
        match.Begin({Loadout()});
        match.f.SetCell({.Content = c.content, .Type = CellType::Floor, .Point = {1, 0}});
        Explode(match, {0, 0}, 3);
        EXPECT_EQ(match.ContentAt({1, 0}), c.after) << EnumName(c.content);
        EXPECT_EQ(match.ContentAt({2, 0}) == CellContent::None, c.passes) << EnumName(c.content);
    }
}

TEST(Flame, KillsOnceAndReportsThePickUpThatBurnsUnderTheVictim) {
    TestMatch match(PictureConfig({"1 # . 2 . # 3"}), 3);
    match.BeginInOrder({Loadout(), Loadout(), Loadout()});
    const auto& deaths = match.Listen<EventVuzoraVadDeceased>();
    const auto& changes = match.Listen<EventBlockChanged>();
    match.f.GetCell(Point{3, 0}).SpawnAbility(match.f, kJumpAbility);
    // Bombs in columns 2 and 4 send flames at the victim in column 3 from both sides, and still
    // there may be only one death, one kill and one change of the cell. Explode() waits for both
    // bombs.
    match.PlaceBomb(0, {2, 0}).Detonate(false);
    Explode(match, {4, 0});

    EXPECT_THAT(deaths, SizeIs(1));
    EXPECT_EQ(match.Man(0).Score(match.f).KillCount, 1);
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].Before.Content, CellContent::Ability);
    EXPECT_EQ(changes[0].After.Content, CellContent::None);
}

TEST(Flame, RidesABeltWithItsBomb) {
    TestMatch match(PictureConfig({"> > > > > > # 1 .", "# # x # # # # # #", ". . . . . . . . ."}), 1);
    match.Begin({Loadout()});
    // The arm pointing down meets the block at (0, 1) and stops. When the belt carries the bomb
    // over column 2, that arm can no longer reach the crate below.
    Explode(match, {0, 2}, 12);
    EXPECT_EQ(match.ContentAt({2, 1}), CellContent::DestructibleBlock) << "an arm that has stopped stays stopped";

    // With (1, 1) open, the arm gets down beside the crate and is still burning when the belt
    // takes it into column 2.
    match.f.SetCell({.Type = CellType::Floor, .Point = {1, 1}});
    Explode(match, {1, 2}, 6);
    EXPECT_EQ(match.ContentAt({2, 1}), CellContent::None);
}

TEST(Cell, ForgetsABombThatIsGoneButKeepsABlockBuiltSince) {
    TestMatch match(PictureConfig({"1 . ."}), 1);
    for (const auto& [content, after] :
         {std::pair{CellContent::Bomb, CellContent::None}, {CellContent::BuiltBlock, CellContent::BuiltBlock}}) {
        // No bomb has this ref. The cell is a local copy, so the built block that ContentAt finds
        // shows that Movable writes its cell into the frame.
        CellData cell{.Data = {.Bomb = {0, 2}}, .Content = content, .Type = CellType::Floor, .Point = {1, 0}};
        EXPECT_EQ(cell.Movable(match.f), after == CellContent::None);
        EXPECT_EQ(match.ContentAt({1, 0}), after);
    }
}

TEST(Loot, FollowsTheLuckOfOneDraw) {
    // Seed 1 draws 0.128, 0.737 and 0.805.
    struct Case {
        int abilityPercent;
        std::array<int, 3> percents;
        bool rangeEnabled;
        bool always;
        std::string_view loot;
        int draws;
    };
    // The chances lie end to end, and 0.128 is drawn: a first share of 13% takes it in and gives
    // range, while 12% leaves it to the next share, capacity. Three shares of 6% put it into the
    // third, from 12 to 18%, which is speed; three of 4% end at 12%, so nothing drops. An ability
    // chance of 13% wins first and costs a second draw.
    for (const Case& c : {
             Case{0, {13, 10, 10}, true, false, "add-range", 1},
             Case{0, {12, 10, 10}, true, false, "add-capacity", 1},
             Case{0, {13, 10, 10}, false, false, "add-capacity", 1},
             Case{0, {6, 6, 6}, true, false, "add-speed", 1},
             Case{0, {4, 4, 4}, true, false, "", 1},
             Case{13, {50, 0, 0}, true, false, "kick-ability", 2},
             Case{13, {50, 0, 0}, true, true, "add-range", 1},
             Case{0, {50, 0, 0}, false, true, "", 1},
         }) {
        RuntimeConfig config = PictureConfig({"1 . ."});
        config.CanSpawnAbilities = true;
        config.AbilityDropChance = FP(c.abilityPercent) / 100;
        config.PowerUpConfig = {false,
                                c.always,
                                true,
                                c.rangeEnabled,
                                true,
                                FP(c.percents[0]) / 100,
                                FP(c.percents[1]) / 100,
                                FP(c.percents[2]) / 100};
        TestMatch match(config, 1);
        CellData cell{.Content = CellContent::DestructibleBlock, .Type = CellType::Floor, .Point = {1, 0}};
        cell.Loot(match.f, *match.f.CreateBomb());

        SCOPED_TRACE(c.loot);
        cell = match.f.GetCell(cell.Point);
        EXPECT_EQ(cell.Data.AbilityData.Id | cell.Data.PowerUpData.Id, lockstep::AssetIdOf(c.loot));
        EXPECT_EQ(cell.HoldsPickUp(), !c.loot.empty());
        // A fresh session with the same seed is advanced by the expected draws; a draw too many or
        // too few would leave the match in another state.
        NewRNGSession expected(1, 1);
        for (int draw = 0; draw < c.draws; ++draw) expected.Random();
        EXPECT_EQ(match.f.NewRNG(), expected);
    }
}

TEST(Loot, IsCertainFromACrateButNotFromABuiltBlock) {
    RuntimeConfig config = PictureConfig({"1 . ."});
    config.PowerUpConfig.AlwaysSpawnPowerUps = true;
    // Seed 1 draws 0.128, which is over this 0.01, so the speed item can only come where a pick-up
    // is certain.
    config.PowerUpConfig.ItemChanceIncreaseSpeed = FP(1) / 100;
    for (const CellContent block : {CellContent::DestructibleBlock, CellContent::BuiltBlock}) {
        TestMatch match(config, 1);
        CellData cell{.Content = block, .Type = CellType::Floor, .Point = {1, 0}};
        cell.Loot(match.f, *match.f.CreateBomb());
        EXPECT_EQ(cell.HoldsPickUp(), block == CellContent::DestructibleBlock);
    }
}

TEST(PowerUp, BeyondItsCapIsCollectedWithoutEffect) {
    RuntimeConfig config = PictureConfig({"1 . . . . . ."});
    config.PowerUpConfig.BombCapacityCap = 1;
    config.PowerUpConfig.SpeedCap = 0;
    TestMatch match(config, 1);
    match.Begin({Loadout()});
    const auto& collected = match.Listen<EventPowerUpCollected>();
    for (int x = 1; x <= 4; ++x)
        match.f.GetCell(Point{x, 0}).SpawnPowerUp(match.f, x <= 2 ? ItemType::Capacity : ItemType::Speed);
    match.Walk(0, "RRRR");

    EXPECT_THAT(collected, SizeIs(4));
    // Of two capacity items one counts, 1 + 1 = 2, while a speed cap of 0 means no cap, so both
    // speed items do. The total of 3 leaves out the item without effect.
    EXPECT_EQ(match.Man(0).Fields.MaxBombs, 2);
    EXPECT_EQ(match.Man(0).Fields.Speed,
              FP::FromRaw(3275) + match.f.Assets().Find<IncreaseSpeed>("add-speed")->Amount * 2);
    EXPECT_EQ(match.Man(0).TotalPowerUpCount(), 3);
}

TEST(DeathPinata, ThrowsAThirdOfThePowerUpsOverTheBlocks) {
    struct Case {
        int collected;
        bool enabled;
        int items;
    };
    // Six collected items throw one and seven throw two, while 40 stop at five.
    for (const Case& c : {Case{0, true, 0}, Case{6, true, 1}, Case{7, true, 2}, Case{40, true, 5}, Case{7, false, 0}}) {
        std::vector<std::string> picture(15, ". . . . . . . . . . . . . . .");
        picture[0] = "2 . . . . . . . . . . . . . 3";
        picture[6] = picture[8] = ". . . . . . . # . . . . . . .";
        // Blocks above and below and crates on both sides shut the bomber in, so whatever lands 2
        // cells away or more has flown over them.
        picture[7] = ". . . . . . x 1 x . . . . . .";
        RuntimeConfig config = PictureConfig(picture);
        config.EnableDeathPinata = c.enabled;
        TestMatch match(config, 3);
        match.BeginInOrder({Loadout(), Loadout(), Loadout()});
        const auto& thrown = match.Listen<EventItemDropped>();
        const auto& landed = match.Listen<EventPowerUpDropped>();
        match.Man(0).Pinata.SpeedCount = c.collected;
        match.Man(0).Die(match.f);

        match.Run(21);
        EXPECT_THAT(thrown, IsEmpty());
        match.Run(300);
        EXPECT_THAT(thrown, SizeIs(c.items)) << c.collected;
        EXPECT_THAT(landed, SizeIs(c.items)) << c.collected;
        for (const EventPowerUpDropped& item : landed) {
            EXPECT_EQ(match.f.GetCell(item.Cell.Point).Data.PowerUpData, kAddSpeed);
            EXPECT_GE(ToVector(item.Cell.Point - Point{7, 7}).Magnitude(), 2);
        }
    }
}

}  // namespace
}  // namespace fizzwick::Simulation
