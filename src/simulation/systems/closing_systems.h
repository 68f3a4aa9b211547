#pragma once

// The two ways in which an arena closes in on a round that lasts too long. Only one of them runs in a match.

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Keeps the round timer and, when it runs out or half the players are dead, wipes the cells one by one in a spiral
/// from a corner to the centre, pausing once.
class SuddenDeathSystem final : public System {
public:
    void OnInit(Frame& f) override;
    void OnEnabled(Frame& f) override;
    void Update(Frame& f) override;
    void OnPlayerDeceased(Frame& f) override;
    void OnRoundFinished(Frame& f) override;
};

/// Wipes ring after ring around one of the arena's endpoints, pausing once. Its running flag and its countdown are
/// those of sudden death.
class BattleRoyaleSystem final : public System {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;
    void OnRoundStarted(Frame& f) override;
};

}  // namespace fizzwick::Simulation
