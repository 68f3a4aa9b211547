#pragma once

#include <string>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

/// The pictures that tournaments name by their address. Both routines leave `picture`, a local of the routine that
/// awaits them, alone when there is no picture to be had.
struct ResourceCache {
    /// Asks the web only the first time. "game:NAME" is one of the game's own sprites.
    static Routine LoadResourceTextureFromCacheOrUrl(std::string url, Sprite* picture);

    /// Asks the web every time.
    static Routine Download(std::string url, Sprite* picture);
};

}  // namespace fizzwick
