#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Places a normal bomb for each bomber whose Drop button was pressed.
class DropSystem final : public System {
public:
    void Update(Frame& f) override;
};

/// Burns the fuses and grows the flames, which break blocks, set off other bombs and kill.
class BombSystem final : public System {
public:
    void Update(Frame& f) override;
    void OnBombDestroy(Frame& f, const Bomb& bomb) override;
    void OnRoundFinished(Frame& f) override;
};

}  // namespace fizzwick::Simulation
