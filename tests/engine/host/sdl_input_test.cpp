/*
 * Feeds SDL events through the translation into `RawInput` and checks which devices, keys and
 * positions come out. Pads are SDL's virtual joysticks, whose events come from its queue, while
 * key, mouse and finger events are made by hand. Both kinds pass through the same frame step, so a
 * change to a virtual pad shows only after the next one.
 */
#include "engine/host/sdl_input.h"

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "engine/input/raw_input.h"

namespace fizzwick {
namespace {

/// Real SDL events, from its virtual joysticks or made by hand, as far as `RawInput`; on a display of double density.
class SdlInputTest : public testing::Test {
protected:
    // Real pads on the machine that runs the tests must stay out of them.
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000"); }

    // Adds the queued events after the handmade ones and hands all of them over in a single
    // update. The update runs even without events. The sizes are those of a window of 640 by 360
    // points on 1280 by 720 pixels.
    void Frame(std::vector<SDL_Event> made = {}) {
        for (SDL_Event event; SDL_PollEvent(&event);) made.push_back(event);
        std::vector<InputEvent> events;
        for (const SDL_Event& event : made) sdl.Translate(event, {640, 360}, {1280, 720}, events);
        input.Update(events);
    }

    SDL_Joystick* Plug() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL finds a joystick by its instance id only once it has been opened, and that happens
        // when the frame translates the event of its arrival.
        Frame();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    SdlInput sdl;
    RawInput input;
};

TEST_F(SdlInputTest, GamepadsComeAndGoAndAreRecognised) {
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    const std::vector<InputDevice*> pads = input.Devices().Attached();
    ASSERT_EQ(pads.size(), 2u);
    // Two pads of the same kind still need ids that tell them apart.
    EXPECT_NE(pads[0]->Guid(), pads[1]->Guid());

    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Frame();
    EXPECT_TRUE(pads[1]->WasPressed(PadControl::Action2));
    EXPECT_TRUE(pads[1]->WasPressed(PadControl::Command));
    EXPECT_FALSE(pads[0]->AnyHeld());
    EXPECT_EQ(input.Devices().Active(), pads[1]);

    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    // SDL counts the vertical axis downwards, so its minimum is a stick pushed up, which is +1
    // here.
    EXPECT_EQ(pads[0]->LeftStick(), Vec2(0, 1));
    EXPECT_TRUE(pads[0]->IsHeld(PadControl::RightTrigger));

    // SDL goes by position in its list, where the last place is the second pad's.
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    Frame();
    EXPECT_THAT(input.Devices().Attached(), testing::ElementsAre(pads[0]));
    // Its two buttons were not let go before it was unplugged, so the removal has to release them.
    EXPECT_FALSE(pads[1]->AnyHeld());

    Plug();
    // Compares pointers: the pad that comes back gets its old device object rather than a new one.
    EXPECT_EQ(input.Devices().Attached(), pads);
}

TEST_F(SdlInputTest, EveryKeyHasItsPlaceOnTheKeyboard) {
    std::map<std::string, std::string> sdlNames;
    for (int scancode = 0; scancode <= SDL_SCANCODE_RGUI; ++scancode) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED}};
        event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
        Frame({event});
        for (const InputEvent& seen : input.Events()) {
            const std::string key = EnumName(std::get<KeyChanged>(seen).key);
            // Fails if two scancodes lead to the same key. Scancodes without a key produce no
            // event and are passed over.
            EXPECT_TRUE(sdlNames.emplace(key, SDL_GetScancodeName(event.key.keysym.scancode)).second) << key;
        }
    }
    // As no key was seen twice, this count means that all but one of the values are reached.
    EXPECT_EQ(std::ssize(sdlNames), kKeyCount - 1);
    // The ends of the runs that the table relies on.
    const std::pair<const char*, const char*> ends[] = {
        {"Z", "Z"},          {"Key9", "9"},  {"F12", "F12"}, {"Pad9", "Keypad 9"}, {"PadEnter", "Keypad Enter"},
        {"Backslash", "\\"}, {"Quote", "'"}, {"Slash", "/"},
    };
    for (const auto& [key, sdlName] : ends) EXPECT_EQ(sdlNames[key], sdlName);
}

TEST_F(SdlInputTest, PointersArriveInPixels) {
    Frame({{.button = {
                .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 100, .y = 50}}});
    EXPECT_TRUE(input.WasPressed(MouseButton::Right));
    // Mouse positions come in window points and are doubled here, as 1280 / 640 is 2.
    EXPECT_EQ(input.MousePosition(), Vec2(200, 100));

    Frame({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.25f}}});
    ASSERT_EQ(input.Touches().size(), 1u);
    // Finger positions are fractions of the window: 0.5 * 1280 is 640 and 0.25 * 720 is 180.
    EXPECT_EQ(input.Touches()[0].position, Vec2(640, 180));
}

}  // namespace
}  // namespace fizzwick
