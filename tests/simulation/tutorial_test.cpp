/*
 * Plays the tutorial phases with scripted walks and checks the hints, waypoints and finish events
 * they raise. Lesson sets the phase, begins the match and listens from the outset; each test then
 * moves bomber 0 by strings of directions that fit the phase's arena, so a changed arena needs new
 * strings. Dying must start a phase over, not finish it.
 */
#include <gmock/gmock.h>

#include "simulation/commands.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// A phase on its own arena, begun as the game begins it.
class Lesson : public TestMatch {
public:
    // Only phase 2 has a second bomber, the enemy. The phase is set and run for one tick before
    // Begin, so the match starts with it already known. The player's record holds no abilities, so
    // the jump used in phase 3 has to come from the lesson.
    explicit Lesson(int phase)
        : TestMatch(ArenaConfig(fmt::format("tutorial-{}", phase), GameMode::Tutorial, 11), phase == 2 ? 2 : 1) {
        Send(0, SetTutorialPhaseCommand{phase});
        Run();
        Begin({Loadout(kDummyAbility, kDummyAbility, 0)});
    }

    // Returns once the bomb is gone, so the next walk can enter the cells it cleared. The way must
    // lead out of the blast, unless the test wants the player to die.
    void DropAndHide(std::string_view way) {
        Press(0, {.Drop = true});
        Walk(0, way);
        RunUntil([&] { return Man(0).Fields.BombsActive == 0; });
    }

    // These initialisers run after the TestMatch base is built but before the constructor's body,
    // so events raised while the phase is set up are recorded too.
    const std::vector<EventTutorialPhaseFinished>& finished = Listen<EventTutorialPhaseFinished>();
    const std::vector<EventShowTutorialInfo>& hints = Listen<EventShowTutorialInfo>();
    const std::vector<EventShowNextWaypoint>& waypoints = Listen<EventShowNextWaypoint>();
};

// Matches the complete list in order: a missing, repeated or additional hint fails.
auto Hints(auto... hints) {
    return ElementsAre(Field(&EventShowTutorialInfo::InfoType, hints)...);
}

auto Finished(int phase) {
    return ElementsAre(Field(&EventTutorialPhaseFinished::Phase, phase));
}

TEST(Tutorial, MovementLeadsAlongTheWaypointsInTurn) {
    Lesson lesson(0);
    lesson.Press(0, {.Drop = true});
    // Bombs are disabled in this phase, so the button must do nothing.
    EXPECT_EQ(lesson.Man(0).Fields.BombsActive, 0);

    lesson.Walk(0, "RRRRUUUUUURRRRDDLLD");
    EXPECT_THAT(lesson.finished, IsEmpty()) << "it came to the last waypoint before its turn";
    lesson.Walk(0, "DRRDDLLUUU");
    EXPECT_THAT(lesson.finished, Finished(0));
    EXPECT_THAT(lesson.hints, Hints(TutorialInfo::Movement));
    ASSERT_THAT(lesson.waypoints, SizeIs(6));
    // The last event carries no real cell: it tells listeners that no waypoint is left.
    EXPECT_EQ(lesson.waypoints.back().Cell, CellData::Invalid());

    const FPVector2 end = lesson.Man(0).Position();
    // A finished phase blocks input, so the bomber must stay where it is.
    lesson.Press(0, {.Direction = Direction::Up}, 10);
    EXPECT_EQ(lesson.Man(0).Position(), end);
}

TEST(Tutorial, BombsUncoverOnePowerUpOfEachKind) {
    Lesson lesson(1);
    const auto& collected = lesson.Listen<EventPowerUpCollected>();
    lesson.Walk(0, "UL");
    lesson.DropAndHide("RU");
    lesson.Walk(0, "DLLRRR");
    lesson.DropAndHide("LU");
    lesson.Walk(0, "DRRLLDDR");
    lesson.DropAndHide("LU");
    // Breaking the third crate isn't enough; the phase ends when its power-up is picked up.
    EXPECT_THAT(lesson.finished, IsEmpty());
    lesson.Walk(0, "DRR");

    const auto item = [](AssetRefPowerUpData kind) { return Field(&EventPowerUpCollected::PowerUpData, kind); };
    EXPECT_THAT(collected, ElementsAre(item(kAddRange), item(kAddSpeed), item(kAddCapacity)));
    EXPECT_THAT(lesson.hints, Hints(TutorialInfo::BombPlacement, TutorialInfo::PowerUps));
    EXPECT_THAT(lesson.finished, Finished(1));
}

TEST(Tutorial, BlowingOneselfUpResetsTheArena) {
    const LogCapture log;
    Lesson lesson(1);
    const Point spawn = lesson.Where(0);
    lesson.Walk(0, "UL");
    lesson.DropAndHide("RU");
    lesson.Walk(0, "DLLRRR");

    // The flame meets the player first and, in the same tick and with its bomb gone, the crate opposite.
    const auto& broken = lesson.Listen<EventBlockDestroyed>();
    // A single step keeps the bomber within reach of its own bomb.
    lesson.DropAndHide("L");
    EXPECT_EQ(lesson.hints.back().InfoType, TutorialInfo::PlayerDied);
    EXPECT_THAT(broken, IsEmpty());
    EXPECT_EQ(lesson.RunUntil<EventGridInitialized>(), 15);

    EXPECT_EQ(lesson.Where(0), spawn);
    // The arena and the progress both start over: crates stand again and the count of power-ups is
    // back to 0.
    EXPECT_EQ(lesson.ContentAt({2, 4}), CellContent::DestructibleBlock);
    EXPECT_EQ(lesson.f.Global().TutorialData.PowerUpCount, 0);
    EXPECT_FALSE(lesson.Man(0).Fields.Deceased);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(Tutorial, TheEnemyIsHarmlessAndCanBeCaught) {
    Lesson lesson(2);
    // The enemy can walk off before the bomb bursts, so one try may miss. The limit of six keeps a
    // failing test from running on.
    for (int attempt = 0; attempt < 6 && !lesson.Man(1).Fields.Deceased; ++attempt) {
        lesson.RunUntil([&] { return !lesson.Man(1).Fields.Moving; });
        // Puts the bomb right under the standing enemy, without walking the player there.
        lesson.PlaceBomb(0, lesson.Where(1));
        lesson.RunUntil([&] { return lesson.Man(0).Fields.BombsActive == 0; });
        EXPECT_EQ(lesson.Man(1).Fields.BombsActive, 0);
    }
    // Gives the phase time to finish after the death.
    lesson.Run(45);
    EXPECT_THAT(lesson.finished, Finished(2));
    EXPECT_EQ(lesson.Man(0).Score(lesson.f).KillCount, 1);
}

TEST(Tutorial, DyingWithTheEnemyIsNoVictory) {
    Lesson lesson(2);
    lesson.Put(0, {8, 6});
    lesson.Put(1, {8, 6});
    // Detonated at once with both on its cell, so they die together.
    lesson.PlaceBomb(0, {8, 6}).Detonate(false);
    lesson.Run(100);
    EXPECT_THAT(lesson.finished, IsEmpty());
    // The arena has been reset within the 100 ticks: the enemy lives, input is accepted and the
    // kill is wiped from the score.
    EXPECT_FALSE(lesson.Man(1).Fields.Deceased || lesson.f.BlockPlayerInput());
    EXPECT_EQ(lesson.Where(0), (Point{0, 0}));
    EXPECT_EQ(lesson.Man(0).Score(lesson.f).KillCount, 0);
}

TEST(Tutorial, TheJumpFromTheCrateClearsTheWall) {
    Lesson lesson(3);
    lesson.Walk(0, "RR");
    lesson.DropAndHide("LU");
    lesson.Walk(0, "DRR");
    // The 45 ticks cover the whole jump, so the next walk starts from the landing cell.
    lesson.Press(0, {.AbilityA = true}, 45);
    lesson.Walk(0, "RR");
    EXPECT_THAT(lesson.finished, IsEmpty());
    lesson.Press(0, {.AbilityA = true}, 45);
    EXPECT_THAT(lesson.finished, Finished(3));
    EXPECT_THAT(lesson.hints, Hints(TutorialInfo::Abilities));
}

}  // namespace
}  // namespace fizzwick::Simulation
