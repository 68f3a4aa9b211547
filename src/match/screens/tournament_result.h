#pragma once

// What a tournament match reports to the tournament service.

#include <optional>

#include "services/protocol/tournaments/records.h"
#include "simulation/frame.h"

namespace fizzwick {

/// None unless the running match is played online, in a room that has a tournament's three ids.
std::optional<services::GameSession> TournamentResultOf(const Simulation::PlayerScoreContainer& scores);

/// Adds the places and figures of those who have a tournament account. Bots take places too, which leaves gaps.
void PlaceUsers(services::GameSession& session, const Simulation::Frame& frame,
                const Simulation::PlayerScoreContainer& scores);

}  // namespace fizzwick
