/*
 * Posts input events to a host without a screen, steps the app and checks how actions, their
 * bindings, the capture of a new binding and the menus respond. One set of controls is shared by
 * the tests, and some make further sets to load text into, to tie to one pad or to destroy early.
 * The capture's callbacks write into `heard`, so its content shows both what was called and in
 * which order.
 */
#include "engine/input/action_set.h"

#include <gmock/gmock.h>

#include "engine/host/headless_host.h"
#include "engine/input/binding_capture.h"
#include "engine/input/menu_input.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The actions are added as the members are initialised, so they exist by the time the constructor
// binds them. Right and Down start without a binding.
struct Controls : ActionSet {
    Controls() {
        Submit.Bind({Key::Space, PadControl::Action1});
        Cancel.Bind(Key::Escape);
        Drop.Bind({Key::Q, Key::E, PadControl::Action3});
        Left.Bind({Key::J, PadControl::LeftStickLeft});
        Up.Bind({Key::I, PadControl::LeftStickUp});
    }

    PlayerAction& Submit = Add("Submit");
    PlayerAction& Cancel = Add("Cancel");
    PlayerAction& Drop = Add("Drop Bomb");
    PlayerAction& Left = Add("Left");
    PlayerAction& Right = Add("Right");
    PlayerAction& Down = Add("Down");
    PlayerAction& Up = Add("Up");
    TwoAxisAction Move{Left, Right, Down, Up};
};

class ActionSetTest : public testing::Test {
protected:
    ActionSetTest() {
        InstallInput(app);
        Frame({PadAttached{1, "First", "id"}, PadAttached{2, "Second", "id"}});
    }

    // All events given in one call fall into the same frame, and a step without events lets the
    // presses of the last frame pass.
    void Frame(std::vector<InputEvent> events = {}) {
        for (InputEvent& event : events) host.Post(std::move(event));
        app.Step(0);
    }

    /// As quick as can be. The menus must not notice it.
    void TapUnnoticed(Key key) {
        Frame({KeyChanged{key, true}, KeyChanged{key, false}});
        EXPECT_FALSE(MenuInput::Current().SubmitPressed() || MenuInput::Current().CancelPressed());
        Frame();
    }

    // Listens without the controllers, turns down Tab and accepts whatever else it is offered.
    ListenOptions ForKeys() {
        return {
            .includeControllers = false,
            .onFound = [](PlayerAction&, InputBinding binding) { return binding != Key::Tab; },
            .onAdded = [this](PlayerAction&, InputBinding binding) { heard.push_back(binding.Name()); },
            .onEnded = [this](PlayerAction& action) { heard.push_back(action.Name() + " ended"); },
        };
    }

    HeadlessHost host;
    App app{host};
    Controls controls;
    std::vector<std::string> heard;
};

TEST_F(ActionSetTest, AnActionGoesDownWithItsFirstBindingAndUpWithItsLast) {
    const auto state = [&] {
        return std::tuple(controls.Drop.WasPressed(), controls.Drop.IsHeld(), controls.Drop.WasReleased());
    };
    // The rows build on each other. E keeps the action held after Q is let go, and only the
    // release of E ends it. The fifth row presses and releases within one frame, which must show
    // as pressed, held and released together.
    const std::pair<std::vector<InputEvent>, std::tuple<bool, bool, bool>> frames[] = {
        {{KeyChanged{Key::Q, true}}, {true, true, false}},
        {{KeyChanged{Key::E, true}}, {false, true, false}},
        {{KeyChanged{Key::Q, false}}, {false, true, false}},
        {{KeyChanged{Key::E, false}}, {false, false, true}},
        {{KeyChanged{Key::E, true}, KeyChanged{Key::E, false}}, {true, true, true}},
        {{}, {false, false, false}},
    };
    for (const auto& [events, expected] : frames) {
        Frame(events);
        EXPECT_EQ(state(), expected);
    }
}

TEST_F(ActionSetTest, ASetReadsItsOwnPadOrElseTheActiveOne) {
    Controls first;
    // Tied to the first pad, this set must not see the stick of the second. The other set has no
    // pad of its own and follows the second, which is active since it moved last. Both read the
    // key I, so they differ only sideways.
    first.Device = InputDevices::Current().First();
    Frame({PadChanged{2, PadControl::LeftStickLeft, 1}, KeyChanged{Key::I, true}});
    EXPECT_EQ(controls.Move.Value(), Vec2(-1, 1));
    EXPECT_EQ(first.Move.Value(), Vec2(0, 1));
}

TEST_F(ActionSetTest, BindingsSurviveAsTextAndDamagedTextChangesNothing) {
    const std::string defaults = controls.Save();
    controls.Right.Bind({MouseButton::Right, Key::Pad6, PadControl::DPadRight});
    controls.Cancel.Unbind(Key::Escape);

    Controls loaded;
    ASSERT_TRUE(loaded.Load(controls.Save()));
    EXPECT_THAT(loaded.Right.Bindings(), ElementsAre(MouseButton::Right, Key::Pad6, PadControl::DPadRight));
    // A new set has Escape here, so the saved text must be able to empty an action as well as fill
    // it.
    EXPECT_THAT(loaded.Cancel.Bindings(), IsEmpty());

    for (const char* damaged : {"{", "[]", R"({"Left":["Key.Nope"]})", R"({"Left":[3]})"}) {
        EXPECT_FALSE(loaded.Load(damaged)) << damaged;
        // A failed load leaves all actions as they were, rather than some of them changed.
        EXPECT_EQ(loaded.Save(), controls.Save());
    }
    loaded.Load(defaults);
    EXPECT_EQ(loaded.Save(), defaults);
    loaded.Load("");
    EXPECT_THAT(loaded.Submit.Bindings(), IsEmpty());
}

TEST_F(ActionSetTest, ACaptureTakesTheNextAcceptedKeyFromWhoeverHadIt) {
    Frame({KeyChanged{Key::Return, true}});  // Still held from choosing the entry.
    BindingCapture::Current().Listen(controls.Drop, ForKeys());
    Frame();
    // Neither the release of a key that was down from the start nor a button on an excluded pad
    // may end the capture.
    Frame({KeyChanged{Key::Return, false}, PadChanged{1, PadControl::Action4, 1}});
    TapUnnoticed(Key::Tab);
    EXPECT_TRUE(BindingCapture::Current().IsListening());

    TapUnnoticed(Key::Space);
    EXPECT_THAT(heard, ElementsAre("Space", "Drop Bomb ended"));
    // The new key replaces Q and E but leaves the pad's button alone. Space belonged to Submit,
    // which loses it and keeps only its own pad button.
    EXPECT_THAT(controls.Drop.Bindings(), ElementsAre(PadControl::Action3, Key::Space));
    EXPECT_THAT(controls.Submit.Bindings(), ElementsAre(PadControl::Action1));
}

TEST_F(ActionSetTest, ACaptureCanBeLeftWithoutAChange) {
    BindingCapture& capture = BindingCapture::Current();
    const std::string before = controls.Save();

    ListenOptions stopping = ForKeys();
    // Stops the capture from inside its own callback, which must still lead to the "ended" call.
    stopping.onFound = [&](PlayerAction&, InputBinding) {
        capture.Stop();
        return false;
    };
    capture.Listen(controls.Drop, stopping);
    TapUnnoticed(Key::Escape);

    capture.Listen(controls.Up, ForKeys());
    // A capture for keys takes no pad button as a binding, but this one still ends it.
    Frame({PadChanged{1, PadControl::Action2, 1}});
    Frame({PadChanged{1, PadControl::Action2, 0}});

    auto shortLived = std::make_unique<Controls>();
    capture.Listen(shortLived->Left, ForKeys());
    // The action goes away while it is being listened for. The capture must end without calling
    // back, so `heard` has no third entry, and the key after it must reach nothing.
    shortLived.reset();
    Frame({KeyChanged{Key::X, true}});

    EXPECT_FALSE(capture.IsListening());
    EXPECT_THAT(heard, ElementsAre("Drop Bomb ended", "Up ended"));
    EXPECT_EQ(controls.Save(), before);
}

TEST_F(ActionSetTest, TheMenusFollowTheGivenActionsWhileTheirSetLives) {
    MenuInput& menu = MenuInput::Current();
    auto given = std::make_unique<Controls>();
    menu.SetActions(given->Submit, given->Cancel, given->Move);

    Frame({KeyChanged{Key::J, true}, KeyChanged{Key::D, true}, KeyChanged{Key::DownArrow, true}});
    // J is Left in the given set and D means nothing there, while the down arrow works for the
    // menus all the same.
    EXPECT_EQ(menu.Move(), Vec2(-1, -1));
    given.reset();
    // With the set gone the menus go back to their own keys at once, without a step between. The
    // same keys are still down, and now D counts and J does not.
    EXPECT_EQ(menu.Move(), Vec2(1, -1));
}

}  // namespace
}  // namespace fizzwick
