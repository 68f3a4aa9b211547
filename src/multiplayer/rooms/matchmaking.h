#pragma once

// Which of the lobby's rooms a search for a match may enter.

#include <string>

#include "services/protocol/realtime/rooms.h"
#include "simulation/runtime_config.h"

namespace fizzwick {

struct MatchSearch {
    bool Accepts(const services::RoomListing& room) const;

    Simulation::GameMode mode{};
    /// Takes any mode that is played casually, whatever `mode` says.
    bool quickplay = false;
    int localPlayers = 1;
    int expectedUsers = 0;
    /// Where the searcher's party meets between matches.
    std::string partyRoom{};
};

}  // namespace fizzwick
