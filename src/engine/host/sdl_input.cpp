/*
 * Turns SDL's keyboard, mouse, touch and gamepad events into the engine's input events.
 * `Translate` picks a helper by event type, and each helper appends to the caller's list, which
 * may gain no event, one or two. Tables of scancodes, buttons and axes drive the matching;
 * `LetterOnKey` reads the scancode table the other way round. The state kept between events is the
 * open gamepads: `OpenPad` adds one when it is plugged in, its removal closes it, and
 * `TranslateButton` asks it for its family.
 */
#include "engine/host/sdl_input.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"

namespace fizzwick {
namespace {

/// Keys that follow one another both in `Key` and among SDL's scancodes.
struct KeyRun {
    // The scancode that `key` stands for. Scancodes name places on the keyboard, not what the
    // layout prints there.
    SDL_Scancode scancode;
    Key key;
    // How many keys the run covers, the first included.
    int length = 1;
};

// A run may only span keys that are neighbours in both enums, or the keys after the break come out
// wrong. Digits need two runs because SDL puts 0 after 9. Two scancodes may share a key, as both
// Escape entries do, but no scancode may lie in two runs, or one press would give two events.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Key0},
    {SDL_SCANCODE_1, Key::Key1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_0, Key::Pad0},
    {SDL_SCANCODE_KP_1, Key::Pad1, 9},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::Numlock, 6},
    {SDL_SCANCODE_KP_PERIOD, Key::PadPeriod},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_MINUS, Key::Minus, 5},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon, 2},
    {SDL_SCANCODE_COMMA, Key::Comma, 3},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LGUI, Key::LeftCommand},
    {SDL_SCANCODE_RGUI, Key::RightCommand},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
};

// Buttons that mean the same on every pad. Back and Start are not among them, because their names
// depend on the family; `MiddleButtons` supplies those.
constexpr std::pair<SDL_GameControllerButton, PadControl> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::Action1},
    {SDL_CONTROLLER_BUTTON_B, PadControl::Action2},
    {SDL_CONTROLLER_BUTTON_X, PadControl::Action3},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Action4},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickButton},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DPadRight},
};

// One SDL axis split into two controls, each of which runs from 0 to 1.
struct PadAxis {
    SDL_GameControllerAxis axis;
    // `None` for a trigger, which never goes below its resting place at 0.
    PadControl negative;
    PadControl positive;
};

// SDL's vertical axes grow downwards, so the negative side is up.
constexpr PadAxis kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadControl::LeftStickLeft, PadControl::LeftStickRight},
    {SDL_CONTROLLER_AXIS_LEFTY, PadControl::LeftStickUp, PadControl::LeftStickDown},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadControl::RightStickLeft, PadControl::RightStickRight},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadControl::RightStickUp, PadControl::RightStickDown},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadControl::None, PadControl::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadControl::None, PadControl::RightTrigger},
};

/// The left and the right one.
std::pair<PadControl, PadControl> MiddleButtons(SDL_GameControllerType family) {
    // The three PlayStation types share one pair of names. A family that is not listed, or that
    // SDL does not recognise, gets Back and Start.
    switch (family) {
        case SDL_CONTROLLER_TYPE_XBOXONE: return {PadControl::View, PadControl::Menu};
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return {PadControl::Select, PadControl::Start};
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return {PadControl::Minus, PadControl::Plus};
        default: return {PadControl::Back, PadControl::Start};
    }
}

// Finds the run that holds the scancode and steps as far into `Key` as the scancode lies into the
// run. F5 is 4 after F1, so it gives the fifth key of that run. A scancode outside all runs adds
// nothing.
void TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out) {
    for (const KeyRun& run : kKeyRuns) {
        const int offset = event.keysym.scancode - run.scancode;
        if (offset < 0 || offset >= run.length) continue;
        const auto key = static_cast<Key>(static_cast<int>(run.key) + offset);
        // Auto-repeat is passed on as a further press with its flag set, so the receiver must tell
        // it from a first press.
        out.push_back(KeyChanged{key, event.state == SDL_PRESSED, event.repeat != 0});
    }
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, Vec2 scale, std::vector<InputEvent>& out) {
    constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    // SDL counts buttons from 1: left, middle, right. Side buttons have higher numbers and must be
    // dropped here, before the number becomes an index into three entries.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
    out.push_back(MouseMoved{Vec2(event.x, event.y) * scale});  // A finger may have taken the pointer elsewhere.
    out.push_back(MouseButtonChanged{kButtons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED});
}

/// A trackpad reports its fingers too, but they point at nothing.
bool IsTrackpad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // Only a direct device is a touch screen. Both of SDL's indirect kinds count as trackpads.
        if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list passes for a touch screen, so its touches are kept.
    return false;
}

void TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 pixels, std::vector<InputEvent>& out) {
    if (IsTrackpad(event.touchId)) return;
    // SDL gives fingers as fractions of the window, not in points, so they are multiplied by the
    // whole size: 0.5 across 1920 pixels is 960.
    out.push_back(TouchChanged{static_cast<int>(event.fingerId), phase, Vec2(event.x, event.y) * pixels});
}

void TranslateAxis(const SDL_ControllerAxisEvent& event, std::vector<InputEvent>& out) {
    // The axis runs from -32768 to 32767, so full left would come to slightly less than -1 without
    // the limit.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    for (const PadAxis& axis : kPadAxes) {
        if (axis.axis != event.axis) continue;
        // Both sides are reported each time. When a stick swings from left to right in one event,
        // the left control thus gets its 0 and does not stay held. A value of -0.5 gives 0.5 and
        // 0.
        out.push_back(PadChanged{event.which, axis.negative, std::max(-value, 0.0f)});
        out.push_back(PadChanged{event.which, axis.positive, std::max(value, 0.0f)});
    }
}

// The GUID tells models apart, not single pads. Without a serial number, two pads of one model
// therefore get the same text.
std::string HardwareId(SDL_GameController* pad) {
    // 32 hexadecimal digits and the closing zero.
    char model[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(pad)), model, sizeof model);
    const char* serial = SDL_GameControllerGetSerial(pad);
    return serial ? fmt::format("{}-{}", model, serial) : model;
}

}  // namespace

SdlInput::SdlInput() {
    // Otherwise SDL would also send a mouse event for a touch, and each finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Buttons go by place, not by label: on a Nintendo pad, SDL's A is then the lower button,
    // which is printed B.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    try {
        // If this throws, `gamepads_` stays empty and the other input still works.
        gamepads_.emplace(SDL_INIT_GAMECONTROLLER);
    } catch (const Error& error) {
        LogWarning("[Input] Gamepads will not work: {}", error.what());
    }
}

void SdlInput::Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels, std::vector<InputEvent>& out) {
    // Pixels per point: 2 when a window of 1280 points has 2560 pixels. The lower limit of 1 keeps
    // a window without size from causing a division by zero.
    const Vec2 scale = windowPixels / glm::max(windowPoints, 1.0f);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key, out);
        case SDL_TEXTINPUT: return out.push_back(TextTyped{event.text.text});
        case SDL_MOUSEMOTION: return out.push_back(MouseMoved{Vec2(event.motion.x, event.motion.y) * scale});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button, scale, out);
        case SDL_MOUSEWHEEL: return out.push_back(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began, windowPixels, out);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved, windowPixels, out);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended, windowPixels, out);
        // Here `which` is a device index, which shifts as pads come and go. In the other gamepad
        // events it is the instance id, the key of `pads_`.
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which, out);
        case SDL_CONTROLLERAXISMOTION: return TranslateAxis(event.caxis, out);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TranslateButton(event.cbutton, out);
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing the entry closes the pad. A pad that never opened has no entry, so its
            // removal is not reported.
            if (pads_.erase(event.cdevice.which)) out.push_back(PadDetached{event.cdevice.which});
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back(FocusLost{});
            return;
        default: return;
    }
}

void SdlInput::OpenPad(int deviceIndex, std::vector<InputEvent>& out) {
    // The handle closes the pad on every way out, unless the map takes it over.
    Pad pad(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose);
    if (!pad) return LogWarning("[Input] Cannot open a gamepad: {}", SDL_GetError());
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    const char* name = SDL_GameControllerName(pad.get());
    // Put together before the pad is moved into the map, since it still reads from it.
    PadAttached attached{id, name ? name : "Gamepad", HardwareId(pad.get())};
    // If SDL announces a pad twice, the second entry is refused, the extra handle closes and no
    // second event goes out. SDL counts openings, so the first handle stays good.
    if (pads_.emplace(id, std::move(pad)).second) out.push_back(std::move(attached));
}

void SdlInput::TranslateButton(const SDL_ControllerButtonEvent& event, std::vector<InputEvent>& out) const {
    // The family can only be asked of an open pad, so buttons of an unknown one are dropped.
    const auto pad = pads_.find(event.which);
    if (pad == pads_.end()) return;
    const auto report = [&](SDL_GameControllerButton button, PadControl control) {
        if (event.button == button) out.push_back(PadChanged{event.which, control, event.state ? 1.0f : 0.0f});
    };
    for (const auto& [button, control] : kPadButtons) report(button, control);
    // Asked of the pad that sent the event, so pads of different families can be used side by
    // side: the same SDL button gives View on an Xbox One pad and Select on a PlayStation one.
    const auto [left, right] = MiddleButtons(SDL_GameControllerGetType(pad->second.get()));
    report(SDL_CONTROLLER_BUTTON_BACK, left);
    report(SDL_CONTROLLER_BUTTON_START, right);
}

std::string LetterOnKey(Key key) {
    for (const KeyRun& run : kKeyRuns) {
        const int offset = static_cast<int>(key) - static_cast<int>(run.key);
        if (offset < 0 || offset >= run.length) continue;
        // The layout comes in here. On a French keyboard the place called `Key::Q` types an a, so
        // the result is "A". On a German one, ä is 0xE4 and becomes 0xC4, Ä.
        const SDL_Keycode typed = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(run.scancode + offset));
        if (typed >= 'a' && typed <= 'z') return ToUpper(SDL_GetKeyName(typed));
        // Latin-1's lower-case letters, such as the umlauts, lie as far from their capitals as ASCII's do.
        if (typed >= 0xE0 && typed <= 0xFE) return EncodeUtf8(std::u32string(1, typed - ('a' - 'A')));
    }
    // Digits, punctuation and arrows usually end here, as do keys that are in no run.
    return {};
}

}  // namespace fizzwick
