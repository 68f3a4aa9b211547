/*
 * Feeds raw key, touch and pad events into the game and checks what they do to robots, key
 * bindings and menu focus. Match tests start a quiet match, wait for the round, then compare
 * positions, bomb counts or frame numbers around an input. Binding tests start offline and look at
 * both the stored bindings and the live ones, across restarts and changes of device. Menu tests
 * follow the focus from widget to widget. The device used last matters throughout, so a press is
 * sometimes there just to switch between keyboard, pad and mouse.
 */
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/input/player_action_manager.h"
#include "match/input/touch_controls.h"
#include "match/match_fixture.h"

namespace fizzwick {
namespace {

using Simulation::Direction;
using Actions = PlayerActionManager::Actions;
using MatchInput = MatchFixture;

struct Bindings : MatchFixture {
    Bindings() { game.StartOffline(); }

    // Loads the stored set afresh instead of asking the running one, so it shows what a restart
    // would find. The list is returned by value because the loaded set does not outlive the call.
    static std::vector<InputBinding> Of(Actions action, bool forKeyboard) {
        return PlayerActionManager::Find(*PlayerActionManager::LoadBindings(forKeyboard), action)->Bindings();
    }

    static const InputActions& Live() { return *PlayerActionManager::Instance()->ActionsOf(0); }
};

TEST(TouchStick, ItGivesOneDirectionBeyondItsThreshold) {
    // The stronger axis decides: (0.5, 0.6) is Up although it also leans right. A tie such as
    // (0.6, 0.6) gives no direction, while 0.46 along one axis is enough.
    const std::pair<Vec2, Direction> cases[] = {{{0.3f, 0.3f}, Direction::None},  {{0.5f, 0.6f}, Direction::Up},
                                                {{-0.6f, 0.1f}, Direction::Left}, {{0.1f, -1}, Direction::Down},
                                                {{0.46f, 0}, Direction::Right},   {{0.6f, 0.6f}, Direction::None}};
    for (const auto& [stick, direction] : cases) EXPECT_EQ(TouchControls::DirectionOf(stick), direction);
}

TEST_F(MatchInput, OneFingerSteersWhileAnotherDropsABomb) {
    // Set before the match starts, so that the game comes up as on a phone, with its touch
    // controls.
    game.Options().host.platform = Platform::Android;
    StartQuietMatch();
    game.AwaitRound();
    const Vec3 start = ShownPosition();
    // At rest the dot lies under the robot.
    const Ref<Node> indicator = FindNode("DirectionIndicator");
    ASSERT_TRUE(indicator && indicator->FindBelow("Marker")->ActiveInHierarchy());
    EXPECT_NEAR(indicator->Position().x, start.x, 0.05f);
    const float inwards = StartsOnTheLeft() ? 1 : -1;
    const Vec2 thumb{180, 560};
    game.GetHost().Post(TouchChanged{0, TouchPhase::Began, thumb});
    // A frame passes between touching and moving, so that the finger's first position is taken in
    // before it is dragged away from there.
    game.Frame();
    game.GetHost().Post(TouchChanged{0, TouchPhase::Moved, thumb + Vec2(80 * inwards, 0)});
    game.Run(0.4);
    // The dot on the floor shows where the stick leads.
    ASSERT_TRUE(indicator->FindBelow("Marker")->ActiveInHierarchy());
    // Multiplying by the sign lets one check serve both sides: for a robot that walks left, an
    // offset of -0.5 times -1 is 0.5.
    EXPECT_GT((indicator->Position().x - ShownPosition().x) * inwards, 0.3f);
    EXPECT_NEAR(indicator->Position().z, ShownPosition().z, 0.05f);
    // The first finger has not been lifted, so the steering must go on while the second one
    // presses the button.
    game.GetHost().Post(
        TouchChanged{1, TouchPhase::Began, FindNode("PlaceBomb")->Get<Widget>()->ScreenRect().Center()});
    game.Run(0.4);

    EXPECT_GT(glm::distance(start, ShownPosition()), 2);
    EXPECT_EQ(Robot().Fields.BombsActive, 1);
}

TEST_F(MatchInput, WhatClosesThePauseScreenDoesNothingElse) {
    StartQuietMatch();
    game.AwaitRound();
    for (const Key key : {Key::Space, Key::Escape}) {
        game.PressKey(Key::Escape, 0.3);
        game.Wait("Pause", 1);
        // The key is held for a second, well past the moment the screen closes. A key still down
        // must not then count as a fresh press in the match.
        game.PressKey(key, 1);
        EXPECT_FALSE(game.IsShown("Pause"));
        EXPECT_EQ(Robot().Fields.BombsActive, 0);
    }
    // Shows that the bomb key works again, so the zeros above do not come from a robot that cannot
    // drop bombs.
    game.PressKey(Key::Space, 0.1);
    EXPECT_EQ(Robot().Fields.BombsActive, 1);
}

TEST_F(MatchInput, TimeStopsOnlyWhileThePauseScreenIsOpen) {
    StartQuietMatch();
    Events::Instance()->SetGameplayStatus(GameplayStatus::Local);
    game.AwaitRound();
    game.PressKey(Key::Escape, 0.1);
    // The simulation's frame number must stand still during a second of running with the screen
    // open.
    const int tick = CurrentFrame().Number();
    game.Run(1);
    EXPECT_EQ(CurrentFrame().Number(), tick);

    game.PressKey(Key::Space, 0.1);
    game.Gone("Pause");
    // After a death has been announced, opening the pause must leave time running at its normal
    // scale.
    Events::Instance()->FireOnPlayerDied(4, 0);
    game.PressKey(Key::Escape, 0.1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchInput, ATapBetweenTwoTicksIsNotLost) {
    StartQuietMatch();
    game.AwaitRound();
    // At 1000 frames a second many frames fall between two ticks of the simulation. Waiting for
    // the number to change puts the tap right after a tick, so it can be over before the next one
    // reads the input.
    game.GetHost().SetTargetFrameRate(1000);
    game.PressKey(Key::F);
    const int tick = CurrentFrame().Number();
    game.RunUntil([&] { return CurrentFrame().Number() > tick; });
    game.PressKey(Key::Space);
    game.Run(0.1);
    EXPECT_EQ(Robot().Fields.BombsActive, 1);
}

TEST_F(MatchInput, AnotherPadTakesOverFromOneThatIsPulledOut) {
    StartQuietMatch();
    game.AwaitRound();
    const PadControl inwards = StartsOnTheLeft() ? PadControl::DPadRight : PadControl::DPadLeft;
    game.PressPad(1, inwards, 0.3);
    game.Plug(2);
    game.Unplug(1);
    // Taken after the pads were swapped, so the distance walked with the first pad does not count.
    const Vec3 before = ShownPosition();
    game.PressPad(2, inwards, 0.5);
    EXPECT_GT(glm::distance(before, ShownPosition()), 1);
}

TEST_F(Bindings, ANewKeyOutlastsARestartAndLeavesTheMenusTheirs) {
    // A reference to the running count, so the later check sees events raised after this line.
    const int& changes = Count(PlayerActionManager::Instance()->BindingsChangedEvent);
    // Space belongs to the bomb by default. Giving it to the left ability must take it from the
    // bomb but not from the menus' Submit, which may share a key with a match action.
    PlayerActionManager::Instance()->ListenForBinding(Actions::LeftAbility, true);
    game.PressKey(Key::Space);
    game.Run(0.1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Live().LeftAbility.HasBinding(Key::Space));
    EXPECT_TRUE(Live().Submit.HasBinding(Key::Space));
    EXPECT_FALSE(Live().PlaceBomb.HasBinding(Key::Space));

    // Stopping and running again makes the game read its bindings from storage.
    game.Stop();
    game.Run(0.5);
    EXPECT_TRUE(Live().LeftAbility.HasBinding(Key::Space));
    EXPECT_TRUE(PlayerActionManager::HasCustomBindings(true));
    EXPECT_FALSE(PlayerActionManager::HasCustomBindings(false));

    // With a pad in hand there is no live keyboard set.
    game.PressPad(1, PadControl::RightStickButton);
    PlayerActionManager::Instance()->RestoreDefaults(true);
    EXPECT_FALSE(PlayerActionManager::HasCustomBindings(true));
    // A key press makes the keyboard live again, and the restored default must now be in its set.
    game.PressKey(Key::F);
    EXPECT_TRUE(Live().PlaceBomb.HasBinding(Key::Space));
}

TEST_F(Bindings, APadIsReboundOnlyToItsButtons) {
    PlayerActionManager& manager = *PlayerActionManager::Instance();
    const int& ended = Count(manager.BindingEndedEvent);
    // The first control is refused and the second accepted. The check at the top of the second
    // pass proves that the refused one stored nothing, although listening ended both times, as the
    // count of 2 shows.
    for (const PadControl control : {PadControl::DPadUp, PadControl::Action3}) {
        EXPECT_FALSE(PlayerActionManager::HasCustomBindings(false));
        manager.ListenForBinding(Actions::PlaceBomb, false);
        game.PressPad(1, control);
        game.Run(0.1);
    }
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(Of(Actions::PlaceBomb, false), testing::ElementsAre(PadControl::Action3));
    EXPECT_FALSE(PlayerActionManager::HasCustomBindings(true));
    EXPECT_TRUE(Live().PlaceBomb.HasBinding(PadControl::Action3));
}

TEST_F(Bindings, DamagedOrOutdatedOnesGiveWayToTheDefaults) {
    // Text that cannot be parsed must not stop the loading; Up falls back to its default key.
    Preferences::Current().SetText("KeyboardBindings", "{nonsense");
    EXPECT_THAT(Of(Actions::Up, true), testing::ElementsAre(Key::W));

    // An old version number is noticed at the next start, hence the stop and the frame after it.
    Preferences::Current().SetInt("BindingVersion", 1);
    game.Stop();
    game.Frame();
    EXPECT_FALSE(PlayerActionManager::HasCustomBindings(true));
}

TEST_F(MatchInput, AHotKeyFiresOncePerPressAndOnlyOnTheTopScreen) {
    game.StartOffline();
    Node& node = LoadNode(
        R"(<Button name="Probe" anchor="center"><Use template="templates/input/hot_key" action="LeftStickButton"/></Button>)");
    node.SetParent(*FindNode("UI/Main/Container"));
    const int& clicks = Count(node.Get<Button>()->onClick);
    game.Run(0.1);
    game.PressPad(1, PadControl::LeftStickButton, 0.5);
    // The button was held for half a second, over many frames, and may still count just once.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(node.FindBelow("Glyph")->ActiveSelf());

    // Held while the screen above closes.
    ShowLayer(Layer::ExitLayer, 0);
    // The press begins under the upper screen and is not released. When that screen closes, the
    // button below must not take the held control for a new press.
    game.GetHost().Post(PadChanged{1, PadControl::LeftStickButton, 1});
    game.Run(0.2);
    HideLayer(Layer::ExitLayer, 0);
    game.Run(0.2);
    EXPECT_EQ(clicks, 1);

    game.PressKey(Key::F);
    EXPECT_FALSE(node.FindBelow("Glyph")->ActiveSelf());
}

TEST_F(MatchInput, TabAndThePadsCrossWalkAFormRoundAndRound) {
    game.StartOffline();
    ShowLayer(Layer::Login, 0);
    game.Wait("Login");
    game.ExpectFocus("EmailInput");
    // The focus is on the first field, so going back wraps round to the last element, and going
    // forward from there returns to the first.
    game.PressKeys({Key::LeftShift, Key::Tab});
    game.ExpectFocus("ForgotPassword");
    game.PressKey(Key::Tab);
    game.ExpectFocus("EmailInput");

    game.Plug(1);
    game.PressPad(1, PadControl::DPadUp);
    game.ExpectFocus("ForgotPassword");
    game.PressPad(1, PadControl::DPadDown);
    game.ExpectFocus("EmailInput");
    game.PressPad(1, PadControl::DPadDown);
    game.ExpectFocus("PasswordInput");
}

TEST_F(MatchInput, EscapeEndsTheTypingInAFormAndOnlyTheNextOneClosesIt) {
    game.StartOffline();
    game.Wait("Main");
    game.Plug(1);
    const std::tuple<Layer, const char*, const char*> forms[] = {
        {Layer::Login, "EmailInput", "PasswordInput"},
        {Layer::Register, "UserNameInput", "EmailInput"},
        {Layer::PasswordReset, "EmailInput", "SubmitButton"},
    };
    for (const auto& [layer, field, next] : forms) {
        const std::string name(EnumName(layer));
        SCOPED_TRACE(name);
        ShowLayer(layer, 0);
        game.Wait(name);
        // Asks whatever is selected at the time of the call, so the focus must be on an input
        // field when it is used.
        const auto editing = [] { return EventSystem::Current().Selected()->Get<InputField>()->IsEditing(); };
        game.ExpectFocus(field);
        ASSERT_TRUE(editing());

        game.PressKey(Key::Escape);
        EXPECT_TRUE(game.IsShown(name));
        game.ExpectFocus(field);
        EXPECT_FALSE(editing());
        game.PressPad(1, PadControl::DPadDown);
        game.ExpectFocus(next);
        game.PressPad(1, PadControl::DPadUp);
        game.ExpectFocus(field);

        // Coming back to the field starts the typing again, so it takes one Escape to end it and
        // another to close the form.
        game.PressKey(Key::Escape);
        game.ExpectFocus(field);
        game.PressKey(Key::Escape);
        game.Gone(name);
    }
}

TEST_F(MatchInput, APadAlwaysHasSomethingToMoveFromAndTheMouseGivesItBack) {
    game.StartOffline();
    game.Wait("Main");
    game.Plug(1);
    game.PressPad(1, PadControl::DPadDown);
    const Ref<Node> chosen = EventSystem::Current().Selected();
    ASSERT_TRUE(chosen);

    // A click on nothing, then the pad again.
    game.WakeMouse();
    game.ClickAt({2, 2});
    EXPECT_EQ(PlayerActionManager::Instance()->CurrentBindingSource, BindingSourceType::MouseBindingSource);
    // This control does not move the focus, so the press shows that the earlier choice is given
    // back and not replaced by a neighbour.
    game.PressPad(1, PadControl::LeftBumper);
    EXPECT_EQ(EventSystem::Current().Selected(), chosen);

    // The pointer stays usable while a field is typed into, whatever was used last.
    const Ref<Canvas> ui = FindNode("UI")->Get<Canvas>();
    EXPECT_FALSE(ui->hitTest);
    Events::Instance()->FireOnInputFieldSelectionChanged(true);
    game.PressPad(1, PadControl::LeftBumper);
    EXPECT_TRUE(ui->hitTest);
    Events::Instance()->FireOnInputFieldSelectionChanged(false);
    EXPECT_FALSE(ui->hitTest);

    // Whatever had the focus goes away: the play button takes it.
    EventSystem::Current().firstSelected = nullptr;
    chosen->SetActive(false);
    game.Frame();
    ASSERT_TRUE(EventSystem::Current().Selected());
    EXPECT_EQ(EventSystem::Current().Selected()->Name(), "Play");
    chosen->SetActive(true);
}

}  // namespace
}  // namespace fizzwick
