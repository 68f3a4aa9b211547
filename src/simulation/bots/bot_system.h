#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Steers the bombers that have no player, or whose player is not present, by writing an ordinary input for them.
/// Bots take turns to think, and only on verified ticks; in between they repeat their last input.
class BotSystem final : public System {
public:
    void Update(Frame& f) override;
};

}  // namespace fizzwick::Simulation
