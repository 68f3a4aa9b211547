/*
 * Plays whole local matches through the fixture's game driver and checks how they start, run, end
 * and are replayed. The tests start a quiet match, act through key events or SessionRunner, and
 * read the outcome from the current frame, event counts, scenes, logs or the replay folder. The
 * running match is global state shared with SessionRunner, so whatever a test needs from it, such
 * as its config or checksum, is read before ShutdownAll.
 */
#include "base/files.h"
#include "match/match_fixture.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/match_replay.h"
#include "match/session/return_routing.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;
using LocalMatch = MatchFixture;

// directory_iterator promises no order, so the names are sorted. Callers can then compare whole
// lists and take the front as the lowest name and the back as the highest.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(LocalMatch, AKeyMovesTheRobotInTheNextFrameAtAnyRate) {
    StartQuietMatch();
    game.AwaitRound();
    for (const int rate : {30, 60, 240}) ExpectAKeyToMoveTheRobotInTheNextFrame(rate);
}

TEST_F(LocalMatch, ARobotMovesEvenlyBetweenTicks) {
    StartQuietMatch();
    game.AwaitRound();
    game.GetHost().SetTargetFrameRate(144);
    game.GetHost().Post(KeyChanged{StartsOnTheLeft() ? Key::D : Key::A, true});
    game.Run(0.1);

    // Speed is scaled by 60 and spread over 144 frames, so one frame shows 60/144, about 0.417, of
    // it. A position that only jumped at ticks would show no movement in some frames and fail the
    // comparison.
    const float cellsPerFrame = Robot().Fields.Speed.AsFloat() * 60 / 144;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 before = ShownPosition();
        game.Frame();
        EXPECT_NEAR(glm::distance(before, ShownPosition()), cellsPerFrame, 0.001f);
    }
}

TEST_F(LocalMatch, EveryLocalRecordIsSentWhateverItsKey) {
    game.StartOffline();
    LocalRuntimePlayerManager& players = *LocalRuntimePlayerManager::Instance();
    players.AddPlayer("", "jump-ability", 0, "Second", 2);
    players.AddPlayer("", "", 0, "Third", 3);
    StartQuietMatch();
    game.Run(0.2);

    EXPECT_EQ(CurrentFrame().GetPlayerData(1)->BotName, "Second");
    EXPECT_EQ(CurrentFrame().GetPlayerData(1)->AbilityA, "dummy-ability");
    ASSERT_TRUE(CurrentFrame().GetPlayerData(2));
    EXPECT_EQ(CurrentFrame().GetPlayerData(2)->BotName, "Third");
}

TEST_F(LocalMatch, ItCanBeLeftAtAnyMomentAndAnotherStartedAtOnce) {
    StartQuietMatch();
    // Copied by value while the match runs, because the next line ends the match it is read from.
    const RuntimeConfig config = RunningGame()->RuntimeConfig();
    SessionRunner::ShutdownAll();
    game.Frame();
    const size_t scenes = Scenes::Instance().All().size();
    // Held as references so that they keep counting through the loop below. They are taken after
    // the first match has ended.
    const int& started = Count(Events::Instance()->OnMatchGameStarted);
    const int& destroyed = Count(Events::Instance()->OnMatchGameDestroyed);

    for (int frames = 0; frames < 7; ++frames) {
        SessionRunner::StartGame("again", 4, {config});
        for (int frame = 0; frame < frames; ++frame) game.Frame();
        EXPECT_TRUE(SessionRunner::ShutdownAll());
        EXPECT_FALSE(SessionRunner::ShutdownAll());
    }
    game.Run(0.2);

    // Seven matches are started, but the one given zero frames is shut down before it raises
    // either event, which leaves 7 - 1 = 6 of each.
    EXPECT_EQ(started, 6);
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(Scenes::Instance().All().size(), scenes);
    EXPECT_FALSE(SessionRunner::Default());
}

TEST_F(LocalMatch, OneThatCannotStartEndsInTheMainMenu) {
    StartQuietMatch();
    RuntimeConfig config = RunningGame()->RuntimeConfig();
    config.Map = "atlantis";
    game.Allow("atlantis");
    SessionRunner::StartGame("lost", 4, {config});

    game.Expect("The match could not be played");
    game.Wait("Main");
    game.Gone("Loading");
    EXPECT_FALSE(SessionRunner::Default());
}

TEST_F(LocalMatch, ItsReplayReplacesTheOldestAndPlaysBackAlike) {
    StartQuietMatch();
    const fs::path replays = game.GetHost().DataFolder() / "replays";
    // The days are out of order so that the order of creation cannot stand in for the order of
    // names.
    for (const int day : {4, 1, 7, 3, 6, 2, 5})
        fs::create_directories(replays / fmt::format("replay_2026-01-0{}", day));
    game.AwaitRound();
    game.PressKey(StartsOnTheLeft() ? Key::D : Key::A, 1);
    // Taken right before the shutdown, so it describes the last state that the replay has to reach
    // again.
    const uint64_t checksum = CurrentFrame().CalculateChecksum();
    SessionRunner::ShutdownAll();
    game.Frame();

    const std::vector<std::string> names = NamesIn(replays);
    ASSERT_THAT(names, testing::SizeIs(6));
    // Seven folders and the new replay make eight. Six remain, so days 1 and 2 are gone, day 3 is
    // now the front, and the new replay sorts to the back.
    EXPECT_EQ(names.front(), "replay_2026-01-03");
    EXPECT_THAT(NamesIn(replays / names.back()), testing::ElementsAre("checksum.json", "db.json", "replay.json"));

    const auto replay = lockstep::Replay::FromJson(ReadTextFile(replays / names.back() / "replay.json"));
    SessionRunner::StartGame(lockstep::StartParameters::ForReplay(replay));
    ASSERT_TRUE(game.RunUntil([] { return RunningGame() && RunningGame()->ReplayFinished(); }, 30));
    EXPECT_EQ(CurrentFrame().CalculateChecksum(), checksum);
    EXPECT_FALSE(game.IsShown("TouchControls"));
    SessionRunner::ShutdownAll();
    game.Frame();
    // Playing a replay back records no new one and removes no old one.
    EXPECT_EQ(NamesIn(replays), names);
}

TEST_F(LocalMatch, AReplayThatCannotBeWrittenStopsNothing) {
    StartQuietMatch();
    ReplaceFile(game.GetHost().DataFolder() / "replays", "a file in the folder's way");
    game.Allow("The replay could not be saved");
    ReturnRouting::LeaveFromHud(false, false);

    game.ExpectLogged("The replay could not be saved");
    game.Wait("Main");
    EXPECT_FALSE(Scenes::Instance().Find("Workshop"));
}

}  // namespace
}  // namespace fizzwick
