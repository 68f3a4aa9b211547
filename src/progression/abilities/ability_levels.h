#pragma once

// How far the signed-in player has come with each ability, and what the levels are.

#include <string_view>
#include <vector>

#include "simulation/setup/match_balance.h"

namespace fizzwick {

struct AbilityDataAsset;

/// 0 for one that is not bought.
int AbilityLevel(std::string_view guid);

/// In the order of their unlocking.
std::vector<const AbilityDataAsset*> BoughtAbilities();

/// All zero where there is no such level.
Simulation::UpgradeData UpgradeRow(std::string_view guid, int level);

}  // namespace fizzwick
