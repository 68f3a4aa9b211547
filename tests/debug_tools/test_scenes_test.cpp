/*
 * Opens the debug test scenes and works them as a person would, by clicks, keys and sliders, then
 * reads the components' state, the labels or the log. Helpers such as CompareArray and QuickTests
 * are called directly. Most scene tests start a development build through TestScene, while the
 * mesh test assembles an app of its own from inline markup and the bot test uses a real match. The
 * last test makes sure that a player's build can load none of the named scenes.
 */
#include <gmock/gmock.h>

#include "debug/install.h"
#include "debug/test_scenes/animation_cinema.h"
#include "debug/test_scenes/dynamic_resolution_test.h"
#include "debug/test_scenes/explosion_benchmark.h"
#include "debug/test_scenes/quick_tests.h"
#include "debug/test_scenes/test_components.h"
#include "drive/driver.h"
#include "engine/animation/timeline_player.h"
#include "engine/engine.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "framework/pools/object_pool.h"
#include "framework/session/match_game.h"
#include "match/session/entity_view_registry.h"
#include "match/views/effects.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

using testing::HasSubstr;

DriverOptions TestScene(std::string scene) {
    return {.host = {.isDevelopmentBuild = true}, .game = {.scene = std::move(scene)}};
}

// The length of expected decides how far the comparison goes. So {1, 2} matches {1, 2, 3}, the
// reverse fails for want of a third element, and an empty expected matches whatever it is given.
TEST(TestComponents, CompareArrayLooksAtTheIndicesOfExpectedOnly) {
    struct Case {
        std::vector<int> expected;
        std::vector<int> actual;
        bool same;
    };
    for (const auto& [expected, actual, same] :
         {Case{{1, 2}, {1, 2}, true}, Case{{1, 2}, {1, 2, 3}, true}, Case{{1, 2}, {1, 3}, false},
          Case{{1, 2, 3}, {1, 2}, false}, Case{{}, {4}, true}}) {
        EXPECT_EQ(PlayerGathererTester::CompareArray<int>(expected, actual), same)
            << testing::PrintToString(expected) << " in " << testing::PrintToString(actual);
    }
    const std::vector<std::string> names = {"a", "b"};
    // The span covers just the first name, so "a" is compared with the start of both names.
    EXPECT_TRUE(PlayerGathererTester::CompareArray<std::string>({names.data(), 1}, names));
}

TEST(TestComponents, QuickTestsNameTheAskingFunctionAndTell) {
    Driver game;
    game.GetApp();
    // Created after the app is up, so that messages from the start do not add to the three lines
    // counted below.
    const LogCapture log;
    // The number is compared by its text, so 12 equals "12".
    EXPECT_TRUE(Util::QuickTests::CompareToStrings(12, "12"));
    EXPECT_FALSE(Util::QuickTests::CompareObjects(1, 2));
    const std::vector<int> a = {1, 2};
    const std::vector<int> b = {1, 2, 3};
    // Unlike CompareArray above, this comparison takes arrays of different length as different,
    // even where one begins with the other.
    EXPECT_FALSE(Util::QuickTests::CompareArrays<int>(a, b));
    const std::vector<std::string> lines = log.Texts();
    ASSERT_EQ(lines.size(), 3);
    // The macro turns the test's name into a class name, so the name of the asking function
    // contains it.
    EXPECT_THAT(lines[0], testing::AllOf(HasSubstr("[TESTING] "), HasSubstr("QuickTestsNameTheAskingFunction"),
                                         HasSubstr(" is the same")));
    EXPECT_THAT(lines[1], HasSubstr(" are DIFFERENT"));
    EXPECT_THAT(lines[2], HasSubstr(" are DIFFERENT"));
}

TEST(ExplosionBenchmark, WaitsForThePoolThenBurstsOnTheGroundUntilTheMenu) {
    Driver game(TestScene("ExplosionBenchmark"));
    game.Frame();
    const Ref<ExplosionBenchmark> benchmark = FindComponent<ExplosionBenchmark>();
    ASSERT_FALSE(ObjectPool::Instance()->Ready);
    game.Frame();
    // The benchmark's own time must stand still until the pool is ready, or bursts would fall due
    // with nothing to show.
    EXPECT_EQ(benchmark->Time(), 0);

    ASSERT_TRUE(game.RunUntil([] { return ObjectPool::Instance()->Ready; }, 10));
    game.Run(1);
    const std::vector<Ref<PooledEffect>> shown = FindComponents<PooledEffect>();
    // At least Count effects must be found after one run, and each has to lie on the ground within
    // 8 of the origin.
    EXPECT_GE(shown.size(), benchmark->Count);
    for (const Ref<PooledEffect>& blast : shown) {
        EXPECT_EQ(blast->GetNode().Position().y, 0);
        EXPECT_LE(glm::length(blast->GetNode().Position()), 8.f);
    }
    EXPECT_EQ(game.GetHost().TargetFrameRate(), 60);

    game.Click("Menu");
    game.Wait("StartScreen");
}

TEST(DynamicResolution, Fire1LowersTheScalesToTheirLeastAndFire2RaisesThemBack) {
    Driver game(TestScene("DynamicResolution"));
    game.Run(0.5);
    const Ref<DynamicResolutionTest> test = FindComponent<DynamicResolutionTest>();
    // The sixth press is there to push against the lower bound: the scales must rest at 0.5, which
    // makes 640x360 out of 1280x720.
    for (int press = 0; press < 6; ++press) game.PressKey(Key::LeftControl);
    EXPECT_FLOAT_EQ(test->WidthScale(), 0.5f);
    EXPECT_FLOAT_EQ(test->HeightScale(), 0.5f);
    game.Expect("Resolution: 640x360");
    game.Expect("ScaleFactor: 0.500x0.500");
    EXPECT_FLOAT_EQ(AppState<RenderQuality>().Pipeline().renderScale, 0.5f);

    // One press raises both scales by a single step of 0.1.
    game.PressKey(Key::LeftAlt);
    EXPECT_FLOAT_EQ(test->WidthScale(), 0.6f);
    game.Expect("Scale: 0.600x0.600");
}

TEST(AnimationCinema, PlaysOneAbilityAtATimeAtTheSlidersSpeedInTheChosenView) {
    Driver game(TestScene("AnimationCinema"));
    game.Run(0.5);
    // Looks the player up by node name at each use, so both abilities are read the same way.
    const auto player = [](std::string_view name) { return FindNode(name)->Get<TimelinePlayer>(); };
    game.Click("\"Punch a robot\"");
    EXPECT_TRUE(player("PunchEnemy")->IsPlaying());
    game.Run(0.3);
    game.Click("Jump");
    // Starting one ability has to stop the other, as two at once would move the same scene.
    EXPECT_FALSE(player("PunchEnemy")->IsPlaying());
    EXPECT_TRUE(player("Jump")->IsPlaying());
    // A position near 0 shows that the ability began from its start and did not take over the time
    // already played.
    EXPECT_LT(player("Jump")->Position(), 0.1f);
    game.Click("Stop");
    EXPECT_FALSE(player("Jump")->IsPlaying());

    game.Click("\"Four views\"");
    // The views and the floors exclude each other: choosing one must leave the former one not to
    // be found.
    EXPECT_TRUE(FindNode("Cinema/FourCameras"));
    EXPECT_FALSE(FindNode("Cinema/CameraDiagonalLeft"));
    game.Click("Arena");
    EXPECT_TRUE(FindNode("Cinema/Arena"));
    EXPECT_FALSE(FindNode("Cinema/Checkerboard"));

    FindNode("GameSpeed")->Get<Slider>()->SetValue(0.5f);
    // The slider's value reaches Time::Scale while frames run, so two of them pass before it is
    // read.
    game.Frame();
    game.Frame();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    game.Click("ResetSpeed");
    game.Frame();
    game.Frame();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST(TestComponents, TheTournamentNameGoesWithTheGameIntoTheMenus) {
    Driver game(TestScene("ComponentTests"));
    game.Click("TournamentName");
    game.Type("Spring Cup");
    game.Click("Start");
    game.Wait("StartScreen");
    // The object has to outlive the change of scene, since the menus read the name from it.
    ASSERT_TRUE(TournamentNameTest::Existing());
    EXPECT_EQ(TournamentNameTest::Existing()->TournamentName, "Spring Cup");
}

TEST(TestComponents, DisableCheckTellsWhoSwitchedItOffButNotWhenItsSceneGoes) {
    {
        // The braces end the first game before the second starts, so the two do not overlap.
        LogCapture log;
        Driver game(TestScene("ComponentTests"));
        game.Allow("was disabled from");
        game.Click("Hide");
        game.ExpectLogged("UI/Panel/Watched was disabled from");
        // By name, as it reads in the code.
        EXPECT_TRUE(log.Contains("fizzwick::Node::SetActive(bool)"));
    }
    // This game gets no Allow for the message, because leaving the scene is not supposed to log
    // it.
    Driver game(TestScene("ComponentTests"));
    game.Click("Start");
    game.Wait("StartScreen");
    // Among::All takes in inactive components as well, so null means that the component is gone
    // and not merely switched off.
    EXPECT_EQ(FindComponent<DisableCheck>(Among::All), nullptr);
}

TEST(TestComponents, TheGathererAsksForBothPlayersAndTheOwnPoints) {
    Driver game(TestScene("ComponentTests"));
    // Nobody is signed in, so each reading fails and counts as none.
    game.Click("Gather");
    game.ExpectLogged("ranking points of the others: 0, 0; own: 0");
}

TEST(TestComponents, TheNickIsEmptyWithoutATournamentPlayer) {
    Driver game(TestScene("ComponentTests"));
    // The label gets a few frames to fill in a name, so an empty text is not just one that has yet
    // to be set.
    game.Run(0.2);
    EXPECT_EQ(FindNode("UI/Nick")->Get<Label>()->Text(), "");
}

TEST(TestComponents, TheStateMachineOfABotIsCopiedOutOfTheMatch) {
    Driver game;
    game.StartOffline();
    game.StartMatch("workshop");
    game.AwaitRound();
    const MatchGame& match = *RunningGame();
    const Simulation::VuzoraVad* bot = nullptr;
    for (const Simulation::VuzoraVad& robot : match.Current().GetAllVeriziVod()) {
        // There is no break, so the last robot played by the computer is the one used. The null
        // check below covers a match without any.
        if (robot.Fields.isAI) bot = &robot;
    }
    ASSERT_NE(bot, nullptr);
    Node& view = EntityViewRegistry::Instance()->Find(bot->EntityRef())->GetNode();
    // The component is added to the bot's own view, which is how it can learn the entity compared
    // below.
    HFSMDebugComponent& debug = view.Add<HFSMDebugComponent>();
    // Nothing is copied before Init, so the identifier is empty first and filled afterwards.
    EXPECT_EQ(debug.HFSMGuid(), "");
    debug.Init();
    EXPECT_EQ(debug.EntityRef(), bot->EntityRef());
    EXPECT_TRUE(debug.Data().Root.IsValid());
    EXPECT_FALSE(debug.HFSMGuid().empty());
}

TEST(TestComponents, SpaceSwapsTheMeshAndFindsItsBonesByNameEvenWhereInactive) {
    // The custom assembly installs just the engine and the debug tools, so no other scene adds
    // renderers that the searches could find first.
    Driver game({.assemble = [](App& app) {
        InstallEngine(app);
        InstallDebugTools(app);
        LoadNode(R"x(
            <Node name="Test">
              <SkinnedMeshRenderer name="Original" mesh="arms/Arms02" active="false"/>
              <Node name="Robot">
                <SkinnedMeshUpdater original="../Original"/>
                <SkinnedMeshRenderer name="Part" mesh="arms/Arms01"/>
                <Node name="Skeleton">
                  <Node name="ArmLeft" active="false"/>
                </Node>
              </Node>
            </Node>)x");
    }});
    game.Frame();
    game.PressKey(Key::Space);
    const Ref<SkinnedMeshRenderer> part = FindNode("Robot/Part")->Get<SkinnedMeshRenderer>();
    // Original is inactive and comes first in the markup, so the search through all components
    // returns it and not Part.
    EXPECT_EQ(part->mesh, FindComponent<SkinnedMeshRenderer>(Among::All)->mesh);
    // Both bones keep their place in the list, and a name without a node leaves a null there.
    // Dropping it would shift the later bones against the mesh's indices.
    ASSERT_EQ(part->bones.size(), 2);
    EXPECT_EQ(part->bones[0]->Name(), "ArmLeft");
    EXPECT_FALSE(part->bones[1]);  // No node is named ArmRight.
}

TEST(TestComponents, APlayersBuildHasNoTestScenes) {
    for (const char* scene : {"ExplosionBenchmark", "AnimationCinema", "DynamicResolution", "ComponentTests", "Menu"}) {
        // Each scene gets a new Driver, so one failed start cannot affect the next, and the error
        // must name the scene that was asked for.
        Driver game({.game = {.scene = scene}});
        EXPECT_THAT([&] { game.GetApp(); }, FailsSaying(scene));
    }
}

}  // namespace
}  // namespace fizzwick
