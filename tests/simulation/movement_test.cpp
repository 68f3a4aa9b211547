/*
 * Checks in single ticks and longer runs how bombers and bombs move: up to obstacles, round
 * corners, off a bomb and over belts. A case draws its arena as text through Play, which builds
 * the match the fixture holds, and Step then measures one tick of it. Pictures list the top row
 * first, while cells count from the bottom left and world positions from the arena's centre. In a
 * single row of five columns, cell {0, 0} therefore lies at X = -2.
 */
#include <gmock/gmock.h>

#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::SizeIs;

constexpr FP kWalk = FP::FromRaw(3275);
constexpr FP kBelt = FP::FromRaw(1965);

class Walking : public testing::Test {
protected:
    // Each call destroys the previous match, so a reference from an earlier Play must not be used
    // again. Step reads the same optional and needs Play to have run.
    TestMatch& Play(const std::vector<std::string>& picture) {
        match_.emplace(PictureConfig(picture), 1);
        match_->BeginInOrder({Loadout()});
        return *match_;
    }

    /// How far one tick of this input takes the bomber.
    FPVector2 Step(Direction input) {
        const FPVector2 from = match_->Man(0).Position();
        // The input stays held after this tick, which is why a later Run alone keeps the bomber
        // walking.
        match_->Hold(0, {.Direction = input});
        match_->Run();
        return match_->Man(0).Position() - from;
    }

private:
    std::optional<TestMatch> match_;
};

TEST_F(Walking, StopsCentredBeforeAnythingThatBarsTheWay) {
    for (const std::string end : {"#", "x", " "}) {
        TestMatch& match = Play({"1 . . " + end + " ."});
        EXPECT_EQ(Step(Direction::Right), (FPVector2{kWalk, 0}));
        EXPECT_TRUE(match.Man(0).Fields.Moving);
        match.Run(100);
        EXPECT_EQ(match.Man(0).Position(), (FPVector2{0, 0})) << end;
        EXPECT_FALSE(match.Man(0).Fields.Moving);

        match.Press(0, {.Direction = Direction::Left}, 100);
        EXPECT_EQ(match.Man(0).Position(), (FPVector2{-2, 0}));
        EXPECT_EQ(match.Man(0).Transform2D.Rotation, FP::Rad_90);
    }
}

TEST_F(Walking, WithTwoDirectionsHeldTurnsAtTheFirstOpening) {
    TestMatch& match = Play({"# # . # .", "# # . # .", "1 . . . ."});
    Step(Direction::Right);
    match.Press(0, {.Direction = Direction::Right | Direction::Up}, 120);
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{0, 1}));
}

TEST_F(Walking, LeavesItsOwnBombButCannotComeBack) {
    TestMatch& match = Play({"1 . . . ."});
    match.Press(0, {.Direction = Direction::Right}, 11);
    match.Hold(0, {.Direction = Direction::Right});
    match.Run();
    ASSERT_EQ(match.Where(0), (Point{1, 0}));
    match.Press(0, {.Direction = Direction::Right, .Drop = true}, 30);
    EXPECT_EQ(match.ContentAt({0, 0}), CellContent::Bomb) << "on the run it lands in the cell being left";

    match.Press(0, {.Direction = Direction::Left}, 60);
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{-1, 0}));
}

TEST_F(Walking, ABeltCarriesHelpsAndHinders) {
    TestMatch& match = Play({"1 > > > > > ."});
    match.Put(0, {3, 0});
    EXPECT_EQ(Step(Direction::None).X, kBelt);
    EXPECT_FALSE(match.Man(0).Fields.Moving);
    EXPECT_EQ(Step(Direction::Right).X, kWalk + kBelt);
    // The walk is the faster of the two: 1965 - 3275 = -1310 raw, so the bomber still gains ground
    // against the belt.
    EXPECT_EQ(Step(Direction::Left).X, kBelt - kWalk);
    EXPECT_EQ(Step(Direction::Up).X, kBelt) << "pushing against the side";

    match.Man(0).Stun(match.f, 1, {});
    EXPECT_EQ(Step(Direction::Right).X, kWalk + kBelt) << "no stun holds it on a belt";
}

TEST_F(Walking, CrossingTheSwitchReversesEveryBeltOnce) {
    TestMatch& match = Play({". . . . ^", "1 @ . > .", ". . . . ."});
    const auto& switches = match.Listen<EventConveyorChangedDirection>();
    match.Walk(0, "RR");
    ASSERT_THAT(switches, SizeIs(1));
    EXPECT_FALSE(switches[0].IsPrimaryDirection);

    // Row 1 is the middle line of the picture, so this is the belt drawn as >, and {4, 2} below is
    // the one drawn as ^.
    match.Put(0, {3, 1});
    EXPECT_EQ(Step(Direction::None), (FPVector2{-kBelt, 0}));
    match.Put(0, {4, 2});
    EXPECT_EQ(Step(Direction::None), (FPVector2{0, -kBelt}));
}

TEST_F(Walking, ABeltCarriesABombOnceNobodyStandsOnIt) {
    TestMatch& match = Play({"1 > > . ."});
    match.Put(0, {1, 0});
    const Bomb& bomb = match.PlaceBomb(0, {1, 0});
    // The bomber shares the bomb's cell, and in five ticks the belt moves it too little to leave.
    // The bomb must not have moved at all by then.
    match.Run(5);
    EXPECT_EQ(bomb.Position(), (FPVector2{-1, 0}));

    match.Put(0, {0, 0});
    match.Run(100);
    // The belts fill columns 1 and 2, so the bomb comes to rest on the first plain cell. The
    // grid's content has to move along with it.
    EXPECT_EQ(match.f.PointOf(bomb), (Point{3, 0}));
    EXPECT_EQ(match.ContentAt({3, 0}), CellContent::Bomb);
    EXPECT_EQ(match.ContentAt({1, 0}), CellContent::None);
}

}  // namespace
}  // namespace fizzwick::Simulation
