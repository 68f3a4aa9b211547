#pragma once

#include <string_view>

#include "simulation/runtime_config.h"

namespace fizzwick {

/// The term of a mode's name. Empty for the tutorial, which no menu names.
constexpr std::string_view GameModeTerm(Simulation::GameMode mode) {
    using enum Simulation::GameMode;
    switch (mode) {
        case Brawl: return "GameModes/Brawl";
        case BattleRoyale: return "GameModes/Royale";
        case Custom: return "GameModes/Custom";
        case Rumble: return "GameModes/Rumble";
        case Tournament: return "GameModes/Tournament";
        case Ranked: return "GameModes/Ranked";
        case Quickplay: return "GameModes/Quickplay";
        default: return {};
    }
}

}  // namespace fizzwick
