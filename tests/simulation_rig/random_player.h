#pragma once

#include "lockstep/rng_session.h"
#include "simulation/input.h"

namespace fizzwick::Simulation {

/// Seeded inputs that hold directions and buttons for a while, as a person does, and seldom drop a bomb.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : random_(seed) {}

    Input Next() {
        if (--ticksLeft_ > 0) return input_;
        ticksLeft_ = random_.Next(4, 50);
        input_ = {.Direction = AnyDirection() | (OneIn(3) ? AnyDirection() : Direction::None),
                  .Drop = OneIn(12),
                  .AbilityA = OneIn(4),
                  .AbilityB = OneIn(4)};
        return input_;
    }

private:
    bool OneIn(int count) { return random_.Next(0, count) == 0; }
    Direction AnyDirection() { return static_cast<Direction>((1 << random_.Next(0, 5)) & ~1); }

    lockstep::RNGSession random_;
    Input input_;
    int ticksLeft_ = 0;
};

}  // namespace fizzwick::Simulation
