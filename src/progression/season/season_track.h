#pragma once

// Where a player stands on a season's track of rewards.

#include "services/protocol/backend/progression_records.h"
#include "services/protocol/backend/title_data.h"

namespace fizzwick {

/// The rewards are reached in their order.
int CountReachedRewards(const services::PlayerSeasonData& season);

/// From 0 to 1, on a track whose rewards are evenly spaced whatever points they need.
float TrackProgress(const services::PlayerSeasonData& season);

/// The id of the reached bot that needs the most points, or -1.
int ReachedSeasonBot(const services::SeasonLayerConfig& config, int seasonPoints);

}  // namespace fizzwick
