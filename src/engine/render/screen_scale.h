#pragma once

// How large a unit of the screens' layout is, in pixels: the screens and the least size of a text in the world both
// follow it.

#include <algorithm>

#include "engine/math.h"

namespace fizzwick {

/// Units that a screen is high.
inline constexpr float kScreenUnitsHigh = 720;
/// A screen narrower than 4:3 is scaled by its width, and so is higher than `kScreenUnitsHigh`.
inline constexpr float kLeastScreenUnitsWide = 960;

/// Pixels per unit, for a picture of this many pixels.
inline float ScreenScaleFor(Vec2 pixels) {
    return std::min(pixels.y / kScreenUnitsHigh, pixels.x / kLeastScreenUnitsWide);
}

}  // namespace fizzwick
