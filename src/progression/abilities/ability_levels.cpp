/*
 * Joins the player's saved progress with the configured abilities and upgrade rows; an ability
 * without an entry reads as level 0.
 */
#include "progression/abilities/ability_levels.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"

namespace fizzwick {

int AbilityLevel(std::string_view guid) {
    const services::AbilityData* entry = PlayFabManager::Instance()->Progress.GetAbilityData(guid);
    return entry ? entry->Level : 0;
}

std::vector<const AbilityDataAsset*> BoughtAbilities() {
    std::vector<const AbilityDataAsset*> bought;
    for (const AbilityConfig& config : Config::Instance()->Abilities) {
        if (AbilityLevel(config.Asset->Guid) > 0) bought.push_back(config.Asset);
    }
    return bought;
}

Simulation::UpgradeData UpgradeRow(std::string_view guid, int level) {
    const std::vector<Simulation::UpgradeData>* rows = Config::Instance()->AbilityUpgradeData.Find(guid);
    if (!rows) return {};
    // Rows are matched by their own Level and not by position, so their order in the config does
    // not matter.
    const auto row = std::ranges::find(*rows, level, &Simulation::UpgradeData::Level);
    return row == rows->end() ? Simulation::UpgradeData() : *row;
}

}  // namespace fizzwick
