#pragma once

// The one place where the game is put together, for the program and for the driver alike.

#include <string>

#include "app/service_link.h"

namespace fizzwick {

class App;

struct GameOptions {
    ServiceLinkOptions services{};
    /// The scene to open in place of the first of assets/scenes/index.txt.
    std::string scene{};
};

/// Makes a new App into the game: the engine, the services, the game's components and the first scene. Throws Error.
void AssembleGame(App& app, const GameOptions& options);

}  // namespace fizzwick
