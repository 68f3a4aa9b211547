#pragma once

#include <cstdint>
#include <vector>

#include "synth/recipe.h"

namespace fizzwick::synth {

using Samples = std::vector<float>;

std::size_t ToSamples(double seconds);

/// Adds `part` into `whole` from `offset` on, lengthening `whole` as needed.
void MixInto(Samples& whole, const Samples& part, std::size_t offset, float gain);

/// One note, from its start to the end of its last tone. The same seed gives the same noise.
Samples RenderNote(const Instrument& instrument, const Note& note, float shift, std::uint32_t seed);

}  // namespace fizzwick::synth
