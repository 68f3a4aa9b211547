#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Builds the grid, then moves the bombers and after them the bombs. It refills the broadphase on the way, for the
/// systems that follow, and hands out the power-ups that bombers walk onto.
class MovementSystem final : public System {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;
};

}  // namespace fizzwick::Simulation
