/*
 * Starts the DebugPlay scene, which goes straight into an offline match with a fixed seed, and
 * checks what it offers: the panel's place, speed keys, replays and frame dumps. Files land in the
 * host's data folder, so tests read them from there after the game has logged or written them. A
 * match with the same seed has to give the same dump whatever the clock says, which is why one
 * test plays it twice. A player's build must fail to load the scene at all.
 */
#include "debug/debug_play.h"

#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "base/files.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "match/session/custom_callbacks.h"
#include "match/session/match_replay.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

DriverOptions DebugScene() {
    return {.host = {.isDevelopmentBuild = true}, .game = {.scene = "DebugPlay"}};
}

// The folder has to exist, since the iterator throws otherwise. Files with other names are passed
// over.
std::vector<fs::path> DumpsIn(const fs::path& folder) {
    std::vector<fs::path> dumps;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("dump")) dumps.push_back(entry.path());
    }
    return dumps;
}

TEST(DebugPlay, StartsAnOfflineMatchAtOnce) {
    Driver game(DebugScene());
    game.Wait("InGameHUD");
    EXPECT_TRUE(PlayFabManager::Instance()->IsOfflineMode);
    EXPECT_TRUE(CustomCallbacks::IsReplay());
    ASSERT_TRUE(RunningGame());
    // The fixed seed is what makes the runs comparable further down.
    EXPECT_EQ(RunningGame()->RuntimeConfig().Seed, 0);
}

// The panel stays over the match, at the bottom rather than over the clock, and goes back to the top in the menus.
TEST(DebugPlay, ThePanelLeavesTheMatchClockInView) {
    const auto rectOf = [](std::string_view path) { return FindNode(path)->Get<Widget>()->ScreenRect(); };
    Driver game(DebugScene());
    game.Wait("InGameHUD");
    const Rect strip = rectOf("DebugStuff/Container/Strip");
    EXPECT_TRUE(strip.Intersection(rectOf("InGameHUD/Container/Content/Clock")).IsEmpty());
    // Screen y grows downwards, so a strip near the bottom has the larger values here, and one
    // back at the top stays below 100.
    EXPECT_GT(strip.min.y, 360);

    // Firing the event alone moves the panel, without having to end the match.
    Events::Instance()->FireLayerChange(Layer::InGameHUD, UIAction::Hide);
    EXPECT_LT(rectOf("DebugStuff/Container/Strip").max.y, 100);
}

TEST(DebugPlay, SpeedKeysSetTheTimeScaleAndNeverBelowNothing) {
    struct Case {
        Key key;
        float from;
        std::optional<float> to;
    };
    // Key2 takes off 0.1 and stops at 0, so 0.05 gives 0 and not -0.05. Key1 and Key4 set 1 and 0
    // whatever the scale was. An empty result marks a key that changes no speed.
    for (const auto& [key, from, to] :
         {Case{Key::Key1, 0.3f, 1.f}, Case{Key::Key2, 1.f, 0.9f}, Case{Key::Key2, 0.05f, 0.f},
          Case{Key::Key2, 0.f, 0.f}, Case{Key::Key3, 1.f, 1.1f}, Case{Key::Key4, 2.f, 0.f}, Case{Key::Key5, 1.f, {}}}) {
        const std::optional<float> scale = DebugplayManager::SpeedFor(key, from);
        // The ASSERT guards the dereference below it: past this line, scale holds a value whenever
        // a value is expected.
        ASSERT_EQ(scale.has_value(), to.has_value()) << EnumName(key);
        if (to) EXPECT_FLOAT_EQ(*scale, *to) << EnumName(key) << " from " << from;
    }

    Driver game(DebugScene());
    game.Wait("InGameHUD");
    game.PressKeys({Key::LeftShift, Key::Key3});
    game.ExpectLogged("changed timescale to: 1.1");
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    game.PressKey(Key::Key4);  // Without Shift, a digit is no speed key.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    game.PressKeys({Key::LeftShift, Key::Key4});
    EXPECT_EQ(Time::Scale(), 0);
    game.PressKeys({Key::LeftShift, Key::Key1});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(DebugPlay, AMatchOverLeavesAReplayAndTheGameStartsAsFromTheLaunch) {
    Driver game(DebugScene());
    game.Wait("InGameHUD");
    game.LoseMatch();
    game.ExpectLogged("Saved replay to");
    // The distance between the iterators counts the entries, so exactly one replay may be in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.GetHost().DataFolder() / MatchReplay::folderpath),
                            fs::directory_iterator()),
              1);
    game.Wait("StartScreen");
    // The scene had switched offline mode on, and the restart has to clear it, or the menus would
    // stay offline.
    EXPECT_FALSE(PlayFabManager::Instance()->IsOfflineMode);
}

// The clock seeds every other match, so two runs at other times of the day tell whether the draws are the same.
TEST(DebugPlay, EveryRunPlaysTheSameMatchAndDumpsTheSameTick) {
    std::vector<std::string> dumps;
    for (const int hour : {3, 17}) {
        DriverOptions options = DebugScene();
        options.prepareHost = [hour](HeadlessHost& host) {
            // The two runs differ in hour and in fraction of a second: 3 gives 111 ms and 17 gives
            // 629 ms. A seed drawn from any part of that time would differ too.
            host.clock.SetNow(UtcTime(std::chrono::hours(24 * 20000 + hour) + std::chrono::milliseconds(hour * 37)));
        };
        Driver game(options);
        const fs::path folder = game.GetHost().DataFolder();
        ASSERT_TRUE(game.RunUntil([&] { return !DumpsIn(folder).empty(); }, 60));
        // The match plays on after the first dump, so the count below also shows that no second
        // one follows.
        game.Run(5);
        const std::vector<fs::path> files = DumpsIn(folder);
        ASSERT_EQ(files.size(), 1);
        // The space at the end belongs to the file name, and a search for a plain .txt ending
        // would miss the dump.
        EXPECT_THAT(files[0].filename().string(), testing::EndsWith(".txt "));
        dumps.push_back(ReadTextFile(files[0]));
    }
    EXPECT_THAT(dumps[0], testing::HasSubstr("1777"));
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST(DebugPlay, TheDumpIsNamedByTheFileTimeOfItsMoment) {
    // File time counts steps of 100 ns from the year 1601, which is 11,644,473,600 s before 1970.
    // Together with 1,700,000,000 s that makes 13,344,473,600 s, or 133444736000000000 steps, and
    // the 5 microseconds add 50.
    const UtcTime someMoment = UtcTime(std::chrono::seconds(1'700'000'000)) + std::chrono::microseconds(5);
    EXPECT_EQ(FrameDumper::DumpFile("data", someMoment), fs::path("data/dump133444736000000050.txt "));
}

TEST(DebugPlay, APlayersBuildHasNoDebugScene) {
    Driver game({.game = {.scene = "DebugPlay"}});
    // GetApp is called inside the lambda, so the matcher receives what it throws and can look for
    // the scene's name.
    EXPECT_THAT([&] { game.GetApp(); }, FailsSaying("DebugPlay"));
}

}  // namespace
}  // namespace fizzwick
