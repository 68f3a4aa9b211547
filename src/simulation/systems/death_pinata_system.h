#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Throws some of a dead bomber's power-ups out of it, one by one. Each hops on until it finds an empty cell.
class DeathPinataSystem final : public System {
public:
    void Update(Frame& f) override;
    void OnRoundFinished(Frame& f) override;
};

}  // namespace fizzwick::Simulation
