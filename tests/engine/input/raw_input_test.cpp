/*
 * Feeds batches of events to a RawInput and checks what it then reports about keys, touches, axes
 * and pads. One Update call stands for one frame: presses, releases, typed text and movement
 * describe the latest batch, while held keys, fingers and attached pads carry over to the next.
 * The order inside and between batches therefore matters, and some tests send a first batch just
 * to set a mouse position or attach a pad.
 */
#include "engine/input/raw_input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace fizzwick {
namespace {

using enum BindingSourceType;

TEST(RawInput, KeepsATapShorterThanAFrameAndIgnoresRepeats) {
    RawInput input;
    // A goes down and up inside one batch, so it counts as pressed and released although it is no
    // longer held. B stays down for the batches below.
    input.Update({KeyChanged{Key::A, true}, TextTyped{"ä"}, KeyChanged{Key::A, false}, KeyChanged{Key::B, true}});
    EXPECT_TRUE(input.WasPressed(Key::A) && input.WasReleased(Key::A) && !input.IsHeld(Key::A));
    EXPECT_EQ(input.TypedText(), "ä");

    // The third field marks a repeat: B is still held, but this is no new press, though the event
    // stays in the list.
    input.Update({KeyChanged{Key::B, true, true}});
    EXPECT_TRUE(input.AnyHeld());
    EXPECT_FALSE(input.AnyPressed());
    EXPECT_EQ(input.TypedText(), "");
    EXPECT_EQ(input.Events().size(), 1u);

    // B gets no key-up event here, so without a release on lost focus it would stay held.
    input.Update({FocusLost{}});
    EXPECT_TRUE(input.WasReleased(Key::B));
    EXPECT_FALSE(input.AnyHeld());
}

TEST(RawInput, AxesPointRightAndUp) {
    RawInput input;
    input.Update({MouseMoved{{100, 100}}, PadAttached{1, "Pad", "id"}});
    // The mouse moves by (30, -20) pixels from the position set above, which gives 3 and 2: a
    // tenth per pixel, with y flipped so that up is positive. W and the up arrow together give 1,
    // not 2.
    input.Update({MouseMoved{{130, 80}}, WheelTurned{{0, -2}}, KeyChanged{Key::W, true}, KeyChanged{Key::UpArrow, true},
                  PadChanged{1, PadControl::LeftStickLeft, 0.55f}, PadChanged{1, PadControl::Action2, 1}});
    EXPECT_FLOAT_EQ(input.Axis(InputAxis::MouseX), 3);
    EXPECT_FLOAT_EQ(input.Axis(InputAxis::MouseY), 2);
    EXPECT_FLOAT_EQ(input.Axis(InputAxis::MouseScrollWheel), -0.2f);
    EXPECT_FLOAT_EQ(input.Axis(InputAxis::Vertical), 1);
    // A tilt of 0.55 reads as 0.5, which fits a dead zone of 0.1 with the rest stretched to the
    // full range: (0.55 - 0.1) / 0.9 = 0.5.
    EXPECT_NEAR(input.Axis(InputAxis::Horizontal), -0.5f, 1e-5);
    EXPECT_TRUE(input.WasPressed(FireButton::Fire2));
    EXPECT_FALSE(input.WasPressed(FireButton::Fire1));
}

TEST(RawInput, ATouchShowsEveryPhaseAndOnlyTheFirstFingerIsTheMouse) {
    RawInput input;
    input.Update({TouchChanged{7, TouchPhase::Began, {10, 10}}, TouchChanged{7, TouchPhase::Ended, {12, 10}}});
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.WasPressed(MouseButton::Left));
    EXPECT_EQ(input.Axis(InputAxis::MouseX), 0);
    // The end of the touch was held back so that one frame could show Began; it takes a further
    // batch, even an empty one, to bring it out.
    input.Update({});
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.WasReleased(MouseButton::Left));

    input.Update({TouchChanged{1, TouchPhase::Began, {50, 50}}, TouchChanged{2, TouchPhase::Began, {90, 90}}});
    // Two moves in one batch add up: 5 + 4 = 9. The first finger got no event, so it is Stationary
    // and keeps the mouse at its own place.
    input.Update({TouchChanged{2, TouchPhase::Moved, {95, 90}}, TouchChanged{2, TouchPhase::Moved, {99, 90}}});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].delta, Vec2(9, 0));
    EXPECT_EQ(input.MousePosition(), Vec2(50, 50));

    input.SetMultiTouch(false);
    input.Update({TouchChanged{3, TouchPhase::Began, {1, 1}}, TouchChanged{3, TouchPhase::Moved, {2, 2}}});
    EXPECT_EQ(input.Touches().size(), 2u);
}

TEST(RawInput, ARestingStickOrANudgedMouseDoesNotChangeTheKindOfInput) {
    RawInput input;
    Lifetime owner;
    std::vector<BindingSourceType> changes;
    input.OnLastInputTypeChanged.Subscribe(&owner, [&](BindingSourceType type) { changes.push_back(type); });

    const std::vector<InputEvent> frames[] = {
        {PadAttached{1, "Pad", "id"}, MouseMoved{{200, 200}}},
        {PadChanged{1, PadControl::LeftStickUp, 0.25f}},
        {KeyChanged{Key::A, true}},
        {PadChanged{1, PadControl::LeftStickUp, 1}},
        {MouseMoved{{202, 201}}, KeyChanged{Key::A, false}},
        {TouchChanged{0, TouchPhase::Began, {5, 5}}},
        {PadChanged{1, PadControl::LeftStickUp, 0.98f}},
    };
    for (const auto& events : frames) input.Update(events);
    // The event reports changes, not frames, so seven batches give four entries. A tilt of 0.25
    // adds no device entry before the key, and easing from 1 to 0.98 adds none after the touch,
    // which counts as the mouse.
    EXPECT_THAT(changes,
                testing::ElementsAre(MouseBindingSource, KeyBindingSource, DeviceBindingSource, MouseBindingSource));
}

TEST(InputDevices, AStickOnTheThresholdIsPressedOnce) {
    RawInput input;
    input.Update({PadAttached{1, "Pad", "id"}});
    int presses = 0;
    for (const float tilt : {0.1f, 0.54f, 0.56f, 0.54f, 0.56f, 0.1f}) {
        input.Update({PadChanged{1, PadControl::RightStickDown, tilt}});
        // Falling from 0.56 back to 0.54 must not release the control, or the second 0.56 would
        // count as another press.
        presses += input.Devices().First()->WasPressed(PadControl::RightStickDown);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(input.Devices().First()->RightStick(), Vec2(0));
}

TEST(InputDevices, AnnounceAChangeOnceTheListShowsIt) {
    RawInput input;
    InputDevices& devices = input.Devices();
    Lifetime owner;
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // The inner lambda outlives this call, so it copies the parameter and refers to the test's
        // own locals. It reads the list during the event, which shows whether the list was updated
        // first.
        return [&, what](InputDevice* pad) {
            heard.push_back(fmt::format("{} {}, {} left", what, pad->Name(), devices.Attached().size()));
        };
    };
    devices.OnDeviceAttached.Subscribe(&owner, note("attached"));
    devices.OnDeviceDetached.Subscribe(&owner, note("detached"));

    input.Update({PadAttached{4, "Red", "r"}, PadChanged{4, PadControl::Action1, 1}});
    // Pad 9 was never attached and pad 4 is gone by the time its button changes, so neither event
    // is announced or makes a pad active.
    input.Update({PadDetached{4}, PadDetached{9}, PadChanged{4, PadControl::Action1, 1}});
    EXPECT_THAT(heard, testing::ElementsAre("attached Red, 1 left", "detached Red, 0 left"));
    EXPECT_EQ(devices.Active(), nullptr);
}

}  // namespace
}  // namespace fizzwick
