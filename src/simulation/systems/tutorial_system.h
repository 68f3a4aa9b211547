#pragma once

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Runs one phase of the tutorial: scripts what the blocks drop, shows waypoints and hints, turns the player's death
/// into a quick reset of the arena, and reports when the goal is met.
class TutorialSystem final : public System {
public:
    void OnInit(Frame& f) override { OnEnabled(f); }
    void OnEnabled(Frame& f) override;
    void Update(Frame& f) override;

    void TutorialPhaseSet(Frame& f) override;
    void OnRoundStarted(Frame& f) override;
    void PowerUpCollected(Frame& f, PlayerRef player) override;
    void BombKilledPlayer(Frame& f, EntityRefBomb bomb, PlayerRef killedPlayer) override;
    void BombDestroyedCell(Frame& f, EntityRefBomb bomb, const CellData& cell) override;
};

}  // namespace fizzwick::Simulation
