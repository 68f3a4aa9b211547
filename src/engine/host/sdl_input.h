#pragma once

// For host/ only.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/host/input_event.h"
#include "engine/host/sdl_video.h"

namespace fizzwick {

/// Turns SDL's events into ours, and opens and closes gamepads as they come and go.
class SdlInput {
public:
    SdlInput();

    /// Adds what the event means, if anything. SDL measures the window in points, and we in pixels.
    void Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels, std::vector<InputEvent>& out);

private:
    using Pad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    void OpenPad(int deviceIndex, std::vector<InputEvent>& out);
    void TranslateButton(const SDL_ControllerButtonEvent& event, std::vector<InputEvent>& out) const;

    std::optional<SdlSubsystem> gamepads_;
    std::map<SDL_JoystickID, Pad> pads_;
};

/// The letter that a key types in the current layout, in upper case. Empty if it types none.
std::string LetterOnKey(Key key);

}  // namespace fizzwick
