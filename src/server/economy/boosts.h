#pragma once

#include <cstdint>

namespace fizzwick::server {

class Player;
struct Routes;

// Twice the number of running boosts, or 1 without any. A boost counts for `grace` seconds past its end.
int XpMultiplier(Player& player, int64_t grace = 0);
int SpMultiplier(Player& player);

/// The short boosts that an ad earns.
void AddBoostRoutes(Routes& routes);

}  // namespace fizzwick::server
