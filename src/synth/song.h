#pragma once

#include <functional>

#include "synth/line.h"
#include "synth/recipe.h"

namespace fizzwick::synth {

using InstrumentFinder = std::function<const Instrument&(const std::string& name, const Line& asker)>;

/// Lays a song's parts out in the order of its form, and fills `recipe` with the tracks that result.
void ArrangeSong(Block& song, const InstrumentFinder& findInstrument, Recipe& recipe);

}  // namespace fizzwick::synth
