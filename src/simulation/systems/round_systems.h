#pragma once

// The course of a match: wait for the start command, intro, a short delay, a round, a pause, the next round.

#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// Creates the bombers, obeys the commands, hands bombers to the players whose records arrive, and opens every round.
/// It is the last system and always on.
class IntroSystem final : public System {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;
    void OnRoundFinished(Frame& f) override;
    void OnPlayerDataSet(Frame& f, PlayerRef player) override;
};

/// Watches the deaths and decides the round, a moment after the last but one so that a draw is possible.
class MatchSystem final : public System {
public:
    void OnInit(Frame& f) override { OnEnabled(f); }
    void OnEnabled(Frame& f) override;
    void Update(Frame& f) override;
    void OnPlayerDeceased(Frame& f) override;
};

}  // namespace fizzwick::Simulation
