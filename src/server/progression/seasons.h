#pragma once

namespace fizzwick::server {

class Player;
struct Routes;

/// Moves the player on to the current season, handing out the box for the rank held when their last one ended. Call
/// it before their ranking points change.
void EnterCurrentSeason(Player& player);

void AddSeasonPoints(Player& player, int points);

/// The season's track and its rewards.
void AddSeasonRoutes(Routes& routes);

}  // namespace fizzwick::server
