/*
 * Exercises the debug panel of a development build: streamer mode, the hidden button, the build
 * and quality display, the strip's layout and the frame counter. Each test starts its own Driver,
 * mostly offline, and waits for the panel's layer before it looks up nodes by path. Streamer mode
 * is toggled by a key chord and read back in three places: the groups' alpha, the mixer's effects
 * level and a stored preference. The closing tests compare a player's build, which has no debug
 * layers, with a development build, whose pause screen leads to the cheats.
 */
#include <gmock/gmock.h>

#include "debug/debug_stuff_view.h"
#include "debug/fps_counter.h"
#include "drive/driver.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "framework/framework.h"

namespace fizzwick {
namespace {

constexpr std::string_view kStreamerMode = DebugStuffView::kStreamerModeKey;
const std::vector<Key> kChord = {Key::LeftAlt, Key::LeftShift, Key::O};

DriverOptions DevelopmentBuild() {
    return {.host = {.isDevelopmentBuild = true}};
}

// The level is in decibels, so 0 is full volume and silence is a negative floor, not 0.
float EffectsLevel() {
    return AppState<Mixer>().Level(MixerGroup::Effects);
}

/// What streamer mode hides: the panel's strip and the player's name and level.
std::vector<float> HiddenGroupsAlpha() {
    std::vector<float> alpha;
    for (const char* path : {"DebugStuff/Container/Strip", "Main/Container/Profile"}) {
        // Both nodes must exist, so the panel and the main menu have to be loaded before this is
        // called.
        alpha.push_back(FindNode(path)->Get<CanvasGroup>()->Alpha());
    }
    return alpha;
}

Ref<Node> Panel(std::string_view name) {
    return FindNode("DebugStuff/Container")->Find(name);
}

TEST(StreamerMode, TheChordHidesTheGroupsAndMutesEffectsAcrossARestartAndBack) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    game.Wait("DebugStuff");
    // The fallback of -1 differs from the expected 0, so reading 0 proves that the key was
    // written.
    EXPECT_EQ(Preferences::Current().GetInt(kStreamerMode, -1), 0);  // Made on the first start.
    // Set before the chord, so that unmuting later has a volume to return to.
    Preferences::Current().SetFloat(DebugStuffView::kSfxVolumeKey, 0.5f);

    game.PressKeys(kChord);
    EXPECT_THAT(HiddenGroupsAlpha(), testing::Each(0.f));
    EXPECT_EQ(EffectsLevel(), Mixer::kSilentDecibels);
    EXPECT_EQ(Preferences::Current().GetInt(kStreamerMode), 1);

    // The preference outlives the stop, and the second start has to apply it without another press
    // of the chord.
    game.Stop();
    game.StartOffline();
    game.Wait("DebugStuff");
    EXPECT_THAT(HiddenGroupsAlpha(), testing::Each(0.f));
    EXPECT_EQ(EffectsLevel(), Mixer::kSilentDecibels);

    game.PressKeys(kChord);
    EXPECT_THAT(HiddenGroupsAlpha(), testing::Each(1.f));
    // Half the volume in decibels is 20 * log10(0.5), about -6.02.
    EXPECT_NEAR(EffectsLevel(), -6.02f, 0.01f);
    EXPECT_EQ(Preferences::Current().GetInt(kStreamerMode), 0);
}

TEST(StreamerMode, EffectsAreHeardDuringAMatchOnly) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    game.Wait("DebugStuff");
    game.PressKeys(kChord);
    // Volume 1 gives 20 * log10(1) = 0 decibels, the level expected once the match has started.
    Preferences::Current().SetFloat(DebugStuffView::kSfxVolumeKey, 1);
    game.StartMatch("workshop");
    EXPECT_EQ(EffectsLevel(), 0);
    game.LoseMatch();
    // The level is read after the HUD has gone, since the mute returns with the end of the match.
    game.Gone("InGameHUD");
    EXPECT_EQ(EffectsLevel(), Mixer::kSilentDecibels);
}

// The logarithm of 0 is minus infinity, so a volume of 0 has to be turned into the mixer's floor
// instead.
TEST(StreamerMode, NoVolumeAtAllIsTheMixersSilence) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    Preferences::Current().SetFloat(DebugStuffView::kSfxVolumeKey, 0);
    DebugStuffView::EnableSounds();
    EXPECT_EQ(EffectsLevel(), Mixer::kSilentDecibels);
}

TEST(DebugPanel, TheHiddenButtonOpensItsPanelsAtFiveTapsAndClosesThemAtTen) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    game.Wait("DebugStuff");
    const Ref<Node> quality = Panel("QualityDebug");
    const Ref<Node> profiler = Panel("Profiler");
    EXPECT_FALSE(quality->ActiveSelf());
    for (int tap = 1; tap <= 10; ++tap) {
        game.Click("Strip/Secret");
        // The panels are open from the fifth tap to the ninth, and the tenth closes them.
        const bool open = tap >= 5 && tap < 10;
        EXPECT_EQ(quality->ActiveSelf(), open) << tap;
        EXPECT_EQ(profiler->ActiveSelf(), open) << tap;
    }
    // The count begins anew after the tenth tap. This click is the first of the new round and the
    // loop adds four, so the panels open again.
    game.Click("Strip/Secret");
    for (int tap = 2; tap <= 5; ++tap) game.Click("Strip/Secret");
    game.Expect("Facebook Not Initialized");
}

TEST(DebugPanel, ShowsTheBuildAndPlatformAndInspectsTheChosenQuality) {
    Driver game({.host = {.platform = Platform::Android, .isDevelopmentBuild = true}});
    game.StartOffline();
    game.Wait("DebugStuff");
    game.Expect("Version: ");
    game.Expect("Android");
    // Choosing a quality is what brings up the inspector, and the short run gives the panel time
    // to show it.
    GetView<DebugStuffView>(Layer::DebugStuff)->SetQuality(0);
    game.Run(0.1);
    EXPECT_TRUE(Panel("Inspector")->ActiveSelf());
}

TEST(DebugPanel, TheStripLeavesTheMainMenusButtonsAndCoinsFreeFromSquareToWideScreens) {
    Driver game(DevelopmentBuild());
    game.SignIn();
    game.Click("Apply");
    game.Wait("Main");
    // The widths to heights run from 4:3 through 16:9 to about 2.37:1, so an overlap that appears
    // at just one shape is caught.
    for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        game.GetHost().SetResolution(size);
        // The layout needs frames to follow the new size before the widgets' rectangles are read.
        game.Run(0.1);
        const std::vector<VisibleWidget> widgets = ListVisibleWidgets(game.GetApp());
        std::vector<Rect> strip;
        for (const VisibleWidget& widget : widgets) {
            if (widget.path.starts_with("UI/DebugStuff/Container/Strip/")) strip.push_back(widget.rect);
        }
        // Without this, a strip that is missing or renamed would leave nothing to compare, and the
        // test would pass.
        ASSERT_THAT(strip, testing::SizeIs(testing::Ge(5)));
        for (const VisibleWidget& widget : widgets) {
            // Just what can be pressed and the currencies have to stay clear. Other parts of the
            // main menu may lie under the strip.
            const bool beneath = widget.path.starts_with("UI/Main/") &&
                                 (widget.pressable || widget.path.find("Currencies") != std::string::npos);
            for (const Rect& part : strip) {
                if (beneath) EXPECT_TRUE(part.Intersection(widget.rect).IsEmpty()) << widget.path;
            }
        }
    }
}

// A label can differ from the enum's name, as with IPhonePlayer, which reads iOS.
TEST(DebugPanel, NamesThePlatformsOfItsTableAndTheOthersByTheirOwnName) {
    const std::pair<Platform, const char*> cases[] = {{Platform::Mac, "Mac"},
                                                      {Platform::Windows, "Windows"},
                                                      {Platform::IPhonePlayer, "iOS"},
                                                      {Platform::Linux, "Linux"},
                                                      {Platform::Android, "Android"}};
    for (const auto& [platform, label] : cases) EXPECT_EQ(PlatformLabel(platform), label);
}

TEST(FpsCounter, ShowsTheRateOnItsFirstFrameStopsAtGAndSkipsPausedFrames) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    game.Wait("DebugStuff");
    const Ref<Label> text = FindNode("DebugStuff/Container/Strip/Fps")->Get<Label>();
    EXPECT_THAT(text->Text(), testing::EndsWith(" fps"));

    // At scale 0 the scaled time between frames is 0, and a rate computed from it could come out
    // as 0/0, which prints as nan.
    Time::SetScale(0);
    game.Run(1.5);
    EXPECT_THAT(text->Text(), testing::Not(testing::HasSubstr("nan")));
    Time::SetScale(1);

    game.PressKey(Key::G);
    EXPECT_FALSE(FpsCounter::Instance()->Activated());
    // A text the counter would not write itself. If it still stands after the run, nothing has
    // updated the label.
    text->SetText("stopped");
    game.Run(2);
    EXPECT_EQ(text->Text(), "stopped");
}

TEST(DebugTools, APlayersBuildShowsNoneOfThemAndIgnoresTheChord) {
    Driver game;
    game.StartOffline();
    game.Wait("Main");
    EXPECT_FALSE(HasLayer(Layer::DebugStuff));
    EXPECT_FALSE(HasLayer(Layer::Cheats));
    game.PressKeys(kChord);
    // The absent key shows that the chord was ignored outright, and that not even the default of 0
    // was stored.
    EXPECT_FALSE(Preferences::Current().Has(kStreamerMode));

    game.StartMatch("workshop");
    game.AwaitRound();
    game.PressKey(Key::Escape, 0.1);
    game.Wait("Pause");
    game.ExpectAbsent("Cheats");
}

TEST(DebugTools, TheCheatsScreenOpensFromThePauseOfADevelopmentBuild) {
    Driver game(DevelopmentBuild());
    game.StartOffline();
    game.StartMatch("workshop");
    game.AwaitRound();
    game.PressKey(Key::Escape, 0.1);
    game.Wait("Pause");
    game.Click("CheatButton");
    game.Wait("Cheats");
    game.Click("Cheats/Container/Box/Header/Back");
    game.Gone("Cheats");
}

}  // namespace
}  // namespace fizzwick
