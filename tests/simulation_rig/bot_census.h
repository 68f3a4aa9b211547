#pragma once

#include <string>
#include <string_view>

#include "simulation/runtime_config.h"

namespace fizzwick::Simulation {

/// How bots fare when left alone.
struct BotCensus {
    int rounds = 0;
    int draws = 0;
    int deaths = 0;
    int deathsByOwnBomb = 0;
    int deathsByOtherBomb = 0;
    int cratesBroken = 0;
    int powerUpsCollected = 0;
    int ticks = 0;
    int longestRoundTicks = 0;
    /// Of a living bot that had a free cell beside it all the while.
    int longestStandstillTicks = 0;

    /// Adds the first round of a match of bots. Throws Error when it does not end.
    void PlayRound(std::string_view arena, GameMode mode, int seed);

    std::string Describe() const;
};

}  // namespace fizzwick::Simulation
