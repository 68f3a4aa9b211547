#pragma once

// The screen's shape, for the widgets that pose a stage by it.

#include <algorithm>

#include "engine/host.h"

namespace fizzwick {

/// Width over height; a screen of no height counts as one pixel high.
inline float ScreenAspect() {
    const Resolution screen = Host::Current().ScreenSize();
    return static_cast<float>(screen.width) / static_cast<float>(std::max(screen.height, 1));
}

}  // namespace fizzwick
