/*
 * Checks the menu layers, the timers and the music on one small menu, under three suite names for
 * the same fixture. Layer changes are queued behind a shared delay unless a delay of 0 is given,
 * so the tests run the game part of the way, interfere, and run on past the delay. UIManager's
 * layerStack then tells which layers are open and in what order.
 */
#include "framework/core/timer.h"
#include "framework/core/updater.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/small_menu.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using Layers = SmallMenu;
using Timers = SmallMenu;
using Sounds = SmallMenu;

TEST_F(Layers, ADelayedSwitchWaitsForTheSharedTimer) {
    game.Click("ToShop");
    // Short of the delay: the old layer still shows and the new one does not yet. The second 0.3
    // seconds carry it past.
    game.Run(0.3);
    EXPECT_TRUE(IsShown(Layer::Main));
    EXPECT_FALSE(IsShown(Layer::Shop));
    HideLayer(Layer::Shop);  // Against a pending switch, so both are ignored.
    ShowLayer(Layer::Main);
    game.Run(0.3);

    EXPECT_FALSE(game.IsShown("Main"));
    // The shop replaces Main on the stack and does not lie on top of it.
    EXPECT_THAT(UIManager::Instance()->layerStack, ElementsAre(Layer::Shop));
    EXPECT_EQ(UIManager::Instance()->ActiveEnvironment, GameEnvironment::Shop);
    game.ExpectFocus("Back");
}

TEST_F(Layers, AQueuedShowNeitherClosesNorStacksALayerThatIsShownMeanwhile) {
    ShowLayer(Layer::Shop);
    ShowLayer(Layer::Shop);
    // Shows the shop at once while the two requests before it are still queued, so those come due
    // on a layer that is already open.
    ShowLayer(Layer::Shop, 0);
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Shop"));
    HideLayer(Layer::Shop, 0);
    // A shop stacked twice would leave one entry behind after a single hide.
    EXPECT_THAT(UIManager::Instance()->layerStack, ElementsAre(Layer::Main));
}

TEST_F(Layers, ASwitchAskedForWhileTheTimerEndsIsNotLost) {
    Events::Instance()->OnLayerChange.Subscribe(&game.GetApp(), [](Layer layer, UIAction action) {
        // Asks for a new switch from within the timer's end, while the finished ones are being
        // worked off. It must be kept for another round of the delay and not cleared with them,
        // hence the longer wait below.
        if (layer == Layer::Shop && action == UIAction::Show) HideLayer(Layer::Main);
    });
    ShowLayer(Layer::Shop);
    game.Gone("Main", 1.2);
}

TEST_F(Layers, CancellingUndoesAQueuedShowAndAQueuedHide) {
    ShowLayer(Layer::Shop);
    HideLayer(Layer::Main);
    game.Run(0.3);
    // One request is a show and the other a hide, and each must be undone for its own layer.
    UIManager::Instance()->CancelQueued(Layer::Shop);
    UIManager::Instance()->CancelQueued(Layer::Main);
    game.Run(1);

    EXPECT_FALSE(game.IsShown("Shop"));
    EXPECT_THAT(UIManager::Instance()->layerStack, ElementsAre(Layer::Main));
    game.Click("ToShop");  // It has faded in again.
}

// The way to the shop is under way when everything is hidden at once, and Main then comes back at once: neither the
// shop's delayed show nor Main's delayed hide may land afterwards.
TEST_F(Layers, HidingAllAtOnceForgetsTheSwitchesUnderWay) {
    game.Click("ToShop");
    game.Run(0.2);
    UIManager::Instance()->HideAll(Layer::None, 0);
    EXPECT_FALSE(game.IsShown("Main"));
    ShowLayer(Layer::Main, 0);
    // Long enough for both switches started by the click to land, had they survived.
    game.Run(1);

    EXPECT_TRUE(game.IsShown("Main"));
    EXPECT_FALSE(game.IsShown("Shop"));
    EXPECT_THAT(UIManager::Instance()->layerStack, ElementsAre(Layer::Main));
}

// The shop is on its way out while Main is back at once, and a click on Main asks for the shop again: the shop stays,
// where ignoring its show would leave nothing on screen.
TEST_F(Layers, AButtonKeepsALayerThatItShowsWhileThatLayerCloses) {
    game.Click("ToShop");
    game.Wait("Shop");
    HideLayer(Layer::Shop);
    ShowLayer(Layer::Main, 0);
    // At this moment the shop's hide is still pending. The click must undo it and close Main,
    // which leaves the shop alone on the stack.
    game.Click("ToShop");
    game.Run(1);

    EXPECT_TRUE(game.IsShown("Shop"));
    EXPECT_FALSE(game.IsShown("Main"));
    EXPECT_THAT(UIManager::Instance()->layerStack, ElementsAre(Layer::Shop));
    // The shop must also be usable again, not just visible.
    game.Click("Back");
    game.Wait("Main");
}

TEST_F(Layers, TheBackKeyClosesADialogAndOnlyThenThePageUnderIt) {
    game.Click("ToShop");
    game.Wait("Shop");
    InfoBoxManager::Instance()->ShowGeneric("Sure?", "", {}, InfoBoxManager::JustClose());
    // Gives the dialog time to open before the key is pressed.
    game.Run(0.3);

    game.PressKey(Key::Escape);
    game.Run(1);
    EXPECT_FALSE(game.IsShown("InfoBox"));
    EXPECT_TRUE(game.IsShown("Shop"));

    // The gamepad goes back in the same way as the key. With the dialog gone, the page itself is
    // left.
    game.PressPad(1, PadControl::Action2);
    game.Wait("Main", 1);
}

// The back key clicks the back button only as a finger could: never one that is switched off, or on a page on its way
// out.
struct UnusableBack {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*spoil)(Button& back);
};

class BackKey : public SmallMenu, public testing::WithParamInterface<UnusableBack> {};

TEST_P(BackKey, PassesOverABackButtonThatCannotBeUsed) {
    game.Click("ToShop");
    game.Wait("Shop");
    Button& back = *FindNode("Shop/Container/Header/Back")->Get<Button>();
    int clicks = 0;
    // Counts clicks directly, so a click that leads nowhere is noticed too.
    back.onClick.Subscribe(&game.GetApp(), [&clicks] { ++clicks; });

    GetParam().spoil(back);
    game.PressKey(Key::Escape);
    game.PressPad(1, PadControl::Action2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(game.IsShown("Main"));
}

// The prefix is empty, and the last argument names each case by its `what`, not by its index.
INSTANTIATE_TEST_SUITE_P(, BackKey,
                         testing::Values(UnusableBack{"SwitchedOff", [](Button& back) { back.SetInteractable(false); }},
                                         UnusableBack{"OnItsWayOut", [](Button&) { HideLayer(Layer::Shop); }}),
                         [](const testing::TestParamInfo<UnusableBack>& info) { return info.param.what; });

TEST_F(Timers, NextFrameActionsRunNewestFirstAndLateComersWait) {
    App* app = &game.GetApp();
    std::string order;
    Updater::Instance()->ExecuteNextFrame({app, [&] { order += 'a'; }});
    // Queued second but run first. What it queues while running waits for the next frame, so an
    // action that queues itself again cannot hold up the current one.
    Updater::Instance()->ExecuteNextFrame({app, [&] {
                                               order += 'b';
                                               Updater::Instance()->ExecuteNextFrame({app, [&] { order += 'c'; }});
                                           }});
    game.Frame();
    EXPECT_EQ(order, "ba");
    game.Frame();
    EXPECT_EQ(order, "bac");
}

TEST_F(Timers, OnlyTheWallClockTimerRunsOnWhileTimeStands) {
    Lifetime owner;
    Lifetime shortLived;
    std::string fired;
    // Ties the callback to an owner, so that ending the owner silences it.
    const auto note = [&](Lifetime& by, char mark) { return Callback<>(&by, [&fired, mark] { fired += mark; }); };
    const int stopped = SceneTimer::Instance()->Add(1, note(owner, 'x'));
    const int finished = SceneTimer::Instance()->Add(1, note(owner, 's'));
    SceneTimer::Instance()->Add(1, note(shortLived, 'x'));
    Timer::Instance()->Add(1, note(owner, 'w'));
    EXPECT_TRUE(SceneTimer::Instance()->Stop(stopped));
    // The timer stays unstopped, but its owner is gone, so its mark must not appear.
    shortLived.End();

    Time::SetScale(0);
    // While time stands no timer is made: the answer is -1 and the callback runs at once, ahead of
    // the others, despite the 5 seconds.
    EXPECT_EQ(Timer::Instance()->Add(5, note(owner, '0')), -1);
    game.Run(2);
    Time::SetScale(1);
    game.Run(2);

    // The wall clock timer fires during the first run, the scene timer only in the second, when
    // time moves again. Both marks x are missing, one stopped and one without an owner.
    EXPECT_EQ(fired, "0ws");
    // A timer that has fired can no longer be stopped.
    EXPECT_FALSE(SceneTimer::Instance()->Stop(finished));
}

TEST_F(Sounds, MusicReplacesMusicAndCanBeStoppedEveryTime) {
    SoundManager& sound = *SoundManager::Instance();
    // The second round shows that stopping leaves the manager able to play, replace and stop music
    // again.
    for (int round = 0; round < 2; ++round) {
        const Ref<AudioSource> first = sound.Play("Loadout_Groove_02_NX07", SoundManager::SoundType::Music, true);
        const Ref<AudioSource> second = sound.Play("Loadout_Groove_02_NX07", SoundManager::SoundType::Music, true);
        // The replaced source is gone by the next frame, so the checks wait for it.
        game.Frame();
        EXPECT_FALSE(first);
        EXPECT_TRUE(second->IsPlaying());
        sound.StopMusic();
        game.Frame();
        EXPECT_FALSE(second);
    }
}

}  // namespace
}  // namespace fizzwick
