#pragma once

#include "engine/audio/wave.h"
#include "synth/recipe.h"

namespace fizzwick::synth {

/// Renders a recipe at its level, or as near to it as leaves the peaks clear of full scale. A loop has the tail of
/// its last notes under its first, so it joins without a seam; any other sound ends where it has faded.
Wave MixDown(const Recipe& recipe);

}  // namespace fizzwick::synth
