/*
 * Follows a match from the start command through intro, rounds and scores to its end, and checks
 * how player records attach to bombers. Records and commands go in through Send or Begin and take
 * effect when the match runs. Listen collects events, and RunUntil returns how many ticks passed,
 * so many checks are exact tick counts at 60 ticks a second. Bombers without a usable record are
 * played by bots.
 */
#include <gmock/gmock.h>

#include "simulation/commands.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

RuntimeConfig Corridor() {
    return PictureConfig({"1 . . x . . 2"});
}

RuntimeConfig Online(RuntimeConfig config) {
    config.IsLocalGame = false;
    return config;
}

TEST(Match, WaitsForTheStartThenPlaysTenSecondsOfIntroAndThreeOfDelay) {
    TestMatch match(Corridor(), 2);
    const auto& started = match.Listen<EventRoundStarted>();
    match.Send(0, Loadout());
    // Held through the wait, the intro and the delay, so the last check also shows that input
    // moves nobody before the round starts.
    match.Hold(0, {.Direction = Direction::Right | Direction::Left});
    const FPVector2 spawn = match.Man(0).Position();
    match.Run(1000);
    EXPECT_THAT(started, IsEmpty());

    match.Send(1, StartMatchCommand{});
    // One tick more than the 600 of a ten-second intro.
    EXPECT_EQ(match.RunUntil<EventBotColorsInitialzed>(), 601);
    EXPECT_EQ(match.RunUntil<EventRoundStarted>(), 180);
    EXPECT_EQ(match.Man(0).Position(), spawn);
}

TEST(Match, IsNotRestartedByStartCommandsThatKeepComing) {
    RuntimeConfig config = Corridor();
    config.WinsRequired = 1;
    TestMatch match(config, 2);
    match.Send(0, Loadout());
    match.Send(1, Loadout());
    const auto& started = match.Listen<EventRoundStarted>();
    const auto& opened = match.Listen<EventBotColorsInitialzed>();
    for (int tick = 0; tick < 3000; ++tick) {
        match.Run();
        match.Send(0, StartMatchCommand{});
        // The intro and the delay take about 780 ticks, so this death falls within the round. With
        // one win required it also ends the game, while start commands go on arriving.
        if (tick == 1500) match.Man(1).Die(match.f);
    }
    EXPECT_TRUE(match.f.IsGameOver());
    EXPECT_THAT(started, SizeIs(1));
    EXPECT_THAT(opened, SizeIs(1));
}

TEST(Match, AChainOfBombsKillsTheRivalAndTheThirdWinEndsIt) {
    TestMatch match(PictureConfig({". . . . . . x", "1 . . . 2 . .", ". . . . . . ."}), 2);
    match.BeginInOrder({Loadout(), Loadout()});
    const auto& results = match.Listen<EventRoundFinished>();

    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(match.ContentAt({6, 2}), CellContent::DestructibleBlock) << "the arena is whole again";
        EXPECT_EQ(match.Man(0).Fields.MaxBombs, 1);
        // Breaks the arena on purpose. The check at the top of the next pass proves that the crate
        // came back, and the one after it that the bomb limit was reset.
        match.f.GetCell(Point{6, 2}).Reset(match.f);
        match.Put(0, {2, 1});
        match.Put(1, {4, 1});
        match.Man(0).Fields.MaxBombs = 2;
        match.Press(0, {.Drop = true});
        match.Walk(0, "R");
        // Sets the fuses 60 ticks and more apart, so the second bomb can only go off early if the
        // first one sets it off.
        match.Run(60);
        match.Press(0, {.Drop = true});
        // Ends at {4, 2}, outside the row and the column of the second bomb at {3, 1}. The rival
        // at {4, 1} is right beside that bomb.
        match.Walk(0, "UR");
        EXPECT_LT(match.RunUntil<EventVuzoraVadDeceased>(), 100) << "long before the second fuse ends";
        EXPECT_EQ(match.RunUntil<EventRoundFinished>(), 15);

        EXPECT_EQ(results.back().Winner, PlayerRef(0));
        EXPECT_EQ(results.back().ScoreContainer.Data(0), (PlayerScore{round, round, 0}));
        // The rival's count stopped when it died, 15 ticks before the round was declared finished.
        EXPECT_EQ(results.back().ScoreContainer.Data(1).SurvivedFrames, match.f.Number() - 15);
        EXPECT_EQ(results.back().GameOver, round == 3);
        if (round < 3) {
            EXPECT_EQ(match.RunUntil<EventRoundStarted>(), 420 + 180);
        }
    }
    const auto& rebuilt = match.Listen<EventGridInitialized>();
    // Well beyond the 600 ticks between two rounds, so another round would have shown itself by
    // now.
    match.Run(1000);
    EXPECT_THAT(rebuilt, IsEmpty());
}

TEST(Match, TheLastTwoDyingTogetherIsADrawOrElseAWinForTheLater) {
    for (const bool draws : {true, false}) {
        RuntimeConfig config = Corridor();
        config.EnableDraws = draws;
        TestMatch match(config, 2);
        match.BeginInOrder({Loadout(), Loadout()});
        const auto& results = match.Listen<EventRoundFinished>();
        match.Put(0, {0, 0});
        // Next to the bomb, so that one blast takes both bombers in the same tick.
        match.Put(1, {1, 0});
        match.Press(0, {.Drop = true});
        match.RunUntil<EventRoundFinished>();

        EXPECT_EQ(results[0].Draw, draws);
        EXPECT_EQ(results[0].DrawCount, draws ? 1 : 0);
        EXPECT_EQ(results[0].Winner, draws ? PlayerRef::None : PlayerRef(1));
        EXPECT_EQ(results[0].ScoreContainer.Data(0).WinCount, 0);
        EXPECT_EQ(results[0].ScoreContainer.Data(0).KillCount, 0) << "one for the rival, less one for itself";
        EXPECT_EQ(results[0].ScoreContainer.Data(1).WinCount, draws ? 0 : 1);
    }
}

TEST(Match, OfOneBomberEndsWithItsDeath) {
    // With a single cell there is nowhere to run from the bomb.
    TestMatch match(PictureConfig({"1"}), 1);
    match.Begin({Loadout()});
    match.Press(0, {.Drop = true});
    EXPECT_LT(match.RunUntil<EventRoundFinished>(), 200);
}

TEST(PlayerRecord, EquipsOnlyTheAbilitiesThatThePlayerOwns) {
    RuntimePlayer player = Loadout(kStunAbility, kKickAbility);
    // Level 0 means not owned. Such an ability is replaced by the dummy without a log entry,
    // whereas an unknown id also logs an error.
    player.KickAbilityLevel = 0;
    RuntimePlayer stranger = Loadout();
    stranger.AbilityA = "laser-ability";
    TestMatch match(Corridor(), 2);
    const LogCapture log;
    match.Begin({player, stranger});

    EXPECT_EQ(match.Man(0).Abilities.A.Ability, kStunAbility);
    EXPECT_EQ(match.Man(0).Abilities.B.Ability, kDummyAbility);
    EXPECT_EQ(match.Man(1).Abilities.A.Ability, kDummyAbility);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Vuzoravad] Unhandled ability guid: laser-ability"));
}

TEST(PlayerRecord, OfASpectatorLeavesItsBomberToABotInEveryRound) {
    RuntimePlayer spectator = Loadout();
    spectator.Spectator = true;
    TestMatch match(Corridor(), 2);
    match.Begin({Loadout(), spectator});
    EXPECT_TRUE(match.Man(1).Fields.isAI);
    // Leaves the other bomber as the only survivor, which ends the round and leads to the next
    // one.
    match.Man(0).Die(match.f);
    match.RunUntil<EventRoundStarted>();
    EXPECT_TRUE(match.Man(1).Fields.isAI);
    EXPECT_FALSE(match.Man(0).Fields.isAI);
}

TEST(PlayerRecord, FromTheExtraSlotTakesOverOneBotHoweverOftenItComes) {
    // Three bombers but four player slots, so slot 3 starts without a bomber of its own.
    TestMatch match(Online(PictureConfig({"1 . 2 . 3"})), 4);
    match.Begin();
    const int number = match.Man(2).Fields.botNameIndex;
    // The second record must find the bomber taken by the first. If it claimed another bot, the
    // last check would fail.
    for (int time = 0; time < 2; ++time) {
        match.Send(3, Loadout());
        match.Run();
    }
    EXPECT_EQ(match.Man(3).EntityIndex(), 2);
    EXPECT_EQ(match.Man(3).Fields.botNameIndex, number);
    EXPECT_TRUE(match.Man(0).Fields.isAI && match.Man(1).Fields.isAI);
}

TEST(PlayerRecord, ThatComesLateRevivesItsBotWithASeedThatWraps) {
    RuntimeConfig config = PictureConfig({"1 # 2 # 3"});
    // The bomber's seed lies one past this, so it has to wrap to INT32_MIN.
    config.Seed = INT32_MAX;
    config.BotRandomNumbers = {1, 2, 3};
    TestMatch match(config, 3);
    match.Begin();
    const Point where = match.Where(0);
    // Two bombers are still alive, so the round goes on and the late record finds a dead bot in a
    // running round.
    match.Man(0).Die(match.f);
    match.Send(0, Loadout());
    match.Run();
    EXPECT_FALSE(match.Man(0).Fields.Deceased);
    EXPECT_EQ(match.Where(0), where);
    EXPECT_EQ(match.Man(0).Fields.RNG, lockstep::RNGSession(INT32_MIN));
}

TEST(PlayerRecord, ThatIsMalformedIsIgnored) {
    TestMatch match(Corridor(), 2);
    const LogCapture log;
    // Placed straight into the inputs, because Send takes only well-formed records. Each bad
    // payload must log one error and leave its bomber to the bot, without stopping the tick.
    match.Inputs().payloads = {{0, lockstep::PayloadKind::Record, {1, 2}},
                               {1, lockstep::PayloadKind::Record, Bytes(9, 2)}};
    match.Run();
    EXPECT_TRUE(match.Man(0).Fields.isAI && match.Man(1).Fields.isAI);
    EXPECT_THAT(log.Errors(), testing::AllOf(SizeIs(2), testing::Each(testing::HasSubstr("is ignored"))));
}

}  // namespace
}  // namespace fizzwick::Simulation
