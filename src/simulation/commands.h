#pragma once

// What a client can ask of the rules besides its input and its player record.

#include <cstdint>

namespace fizzwick::Simulation {

/// Starts the intro. It is ignored once the match has begun.
struct StartMatchCommand {
    static constexpr uint8_t kType = 0;

    /// Carries nothing.
    bool bla = false;

    void Describe(auto& field) { field("bla", bla); }
};

/// Chooses what a tutorial match teaches: 0 movement, 1 bombs, 2 the enemy, 3 abilities.
struct SetTutorialPhaseCommand {
    static constexpr uint8_t kType = 1;

    int32_t Phase = 0;

    void Describe(auto& field) { field("Phase", Phase); }
};

}  // namespace fizzwick::Simulation
