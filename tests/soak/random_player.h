#pragma once

#include "lockstep/rng_session.h"
#include "simulation/frame.h"

namespace fizzwick::soak {

/// Presses things at random, at a quick player's pace. It has just enough sense to reach the rules that pure noise dies
/// too soon for: it tends to step out of a bomb's way, to head for ability pick-ups and to swap on them.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : rng_(seed) {}

    /// With any two of the abilities, and owning them all.
    Simulation::RuntimePlayer DrawRecord();

    lockstep::PlayerInput Poll(const Simulation::Frame& frame, lockstep::PlayerRef player);

private:
    void Choose(const Simulation::Frame& frame, const Simulation::VuzoraVad& man);
    void Hold(const Simulation::Input& input, int minTicks, int maxTicks);
    Simulation::Direction DrawDirection();
    bool OneIn(int chances) { return rng_.Next(0, chances) == 0; }

    lockstep::RNGSession rng_;
    Simulation::Input held_;
    int ticksLeft_ = 0;
};

}  // namespace fizzwick::soak
