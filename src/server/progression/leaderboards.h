#pragma once

#include <optional>

namespace fizzwick::server {

class Player;
struct Routes;

/// Stored and asked for by name. RankingPoints and WinsCurrentSeason start over with each season; Event counts
/// diamonds.
enum class Statistic { RankingPoints, Kills, Wins, WinsCurrentSeason, Event };

/// In the current season, unless another is given.
int ReadStatistic(const Player& player, Statistic statistic, std::optional<int> season = {});

/// Never goes below 0. Returns the change that was made.
int AddToStatistic(Player& player, Statistic statistic, int amount);

int RankTier(const Player& player, std::optional<int> season = {});

void AddLeaderboardRoutes(Routes& routes);

}  // namespace fizzwick::server
