#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Counts the stuns down, updates both slots of each living bomber, and turns their buttons into a use or a swap.
/// Off a pick-up an ability fires on the press. On one it fires when a short press ends, and a long press swaps.
class AbilitiesSystem final : public System {
public:
    void OnEnabled(Frame& f) override;
    void Update(Frame& f) override;
};

}  // namespace fizzwick::Simulation
