#pragma once

// One step of one bomber or bomb along the lanes of the grid.

#include "simulation/frame.h"

namespace fizzwick::Simulation {

/// Both move the entity by `input`, or with the belt under it when `input` is None, and tell whether the way was free.
bool ComputeAndApplyMovement(Frame& f, VuzoraVad& man, Direction input);
bool ComputeAndApplyMovement(Frame& f, Bomb& bomb, Direction input);

}  // namespace fizzwick::Simulation
