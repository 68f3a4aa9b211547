#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// The thirteen systems, in the order in which they run.
lockstep::SystemList<Frame> CreateSystems();

/// The systems of a round. Between rounds only the intro system has anything to do.
namespace Utility {

/// A system that this match has no use for switches itself off again.
void EnableAllSystems(Frame& f);
void DisableAllSystems(Frame& f);

}  // namespace Utility

}  // namespace fizzwick::Simulation
