#pragma once

#include "services/protocol/backend/progression_records.h"

namespace fizzwick::server {

class Player;
struct Routes;

/// The player's level and abilities, completed from the current tables.
services::PlayerProgress LoadProgress(const Player& player);

/// Each level gained earns a loot box, except the highest. Adding 0 brings the record in line with the current tables.
void AddXp(Player& player, int xp);

/// Buying and resetting the levels of abilities.
void AddLevelRoutes(Routes& routes);

}  // namespace fizzwick::server
