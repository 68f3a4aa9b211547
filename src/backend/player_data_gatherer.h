#pragma once

#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/scene.h"

namespace fizzwick {

/// Finds out how the players of a ranked match are ranked, for its report.
class PlayerDataGatherer {
public:
    /// For the caller to run. The callback gets the others' ranking points in their order, and the player's own. One
    /// whose points cannot be read counts as 0.
    static Routine GetRanks(std::vector<std::string> otherPlayers, Callback<const std::vector<int>&, int> callback);

    /// The tier of each; 0 is unranked.
    static std::vector<int> rankingPointsToRanks(std::vector<int> rankingPoints);
};

}  // namespace fizzwick
