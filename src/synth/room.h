#pragma once

// What a room adds to a sound. Both effects give the added part alone, with its tail.

#include <array>

#include "synth/oscillator.h"

namespace fizzwick::synth {

using Stereo = std::array<Samples, 2>;

Stereo Reverb(const Samples& dry);

/// Repeats that bounce from side to side, each duller than the last.
Stereo Echo(const Samples& dry, float seconds);

}  // namespace fizzwick::synth
