/*
 * Keeps a player's level and abilities as one JSON record. LoadProgress fits it to the current
 * tables in memory, and the change lasts only once SaveProgress writes it. Purchases therefore
 * load, check, charge, change and save in that order, and a refusal before the end leaves the
 * record as it was.
 */
#include "server/progression/levels.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "server/economy/inventory.h"

namespace fizzwick::server {
namespace {

using namespace services;

void SaveProgress(Player& player, const PlayerProgress& progress) {
    player.Write(DataArea::ReadOnly, kPlayerProgressKey, WriteJson(progress), true);
}

/// The highest level has no next one, and keeps the figure of the step that led to it.
void SetLevel(PlayerProgress& progress, const XPBalancing& table, int level) {
    // The table begins with the step to level 2, so level 5 reads entry 3, and wanted must be at
    // least 2.
    const auto xpToReach = [&](int wanted) { return table.XPLevels[std::min(wanted, table.MaxLevel()) - 2].XP; };
    progress.CurrentLevel = std::clamp(level, 1, table.MaxLevel());
    // No step leads to level 1, and asking for one would read before the table.
    progress.LastLevelXP = progress.CurrentLevel > 1 ? xpToReach(progress.CurrentLevel) : 0;
    progress.NextLevelXP = xpToReach(progress.CurrentLevel + 1);
}

/// Empty for an unknown ability.
std::span<const UpgradeData> RowsOf(const Content& content, std::string_view guid) {
    for (const auto& [ability, rows] : content.abilities) {
        if (ability == guid) return rows;
    }
    return {};
}

void UpgradeAbility(CloudCall& call) {
    const auto request = call.EncodedArgument<AbilityUpgradeRequest>("request");
    PlayerProgress progress = LoadProgress(call.player);
    const std::span<const UpgradeData> rows = RowsOf(call.player.content, request.Guid);
    // An unknown ability has no rows, so this refuses it at any level.
    if (request.Level < 1 || request.Level > std::ssize(rows)) {
        throw Refusal(ErrorCode::NotFound, "There is no such upgrade.");
    }
    // Not null, as the ability has rows and LoadProgress adds an entry for each ability in the
    // tables.
    AbilityData& ability = *progress.GetAbilityData(request.Guid);
    const UpgradeData& row = rows[request.Level - 1];
    if (request.Level != ability.Level + 1)
        throw Refusal(ErrorCode::NotAllowed, "That is not this ability's next level.");
    if (progress.CurrentLevel < row.MinPlayerLevel) {
        throw Refusal(ErrorCode::NotAllowed, "You need to reach level {} first.", row.MinPlayerLevel);
    }
    Inventory(call.player).Charge(kCores, row.Cost);
    ability.Level = request.Level;
    SaveProgress(call.player, progress);
}

/// Gives back the cores of the levels that it takes, to be spent anew.
void ResetAbilities(Player& player) {
    PlayerProgress progress = LoadProgress(player);
    // Checked before the charge, so nobody pays coins for a reset that changes nothing.
    if (std::ranges::none_of(progress.AbilityData, [](const AbilityData& ability) { return ability.Level > 1; })) {
        throw Refusal(ErrorCode::NotAllowed, "None of your abilities is upgraded.");
    }
    Inventory inventory(player);
    inventory.Charge(kCoins, player.content.prices.ResetAbilitiesPrice);
    for (AbilityData& ability : progress.AbilityData) {
        for (const UpgradeData& row : RowsOf(player.content, ability.Guid)) {
            // From level 3, the costs of levels 2 and 3 come back. Level 1 is kept, so its cost is
            // not returned.
            if (row.Level > 1 && row.Level <= ability.Level) inventory.Credit(kCores, row.Cost);
        }
        // An ability at 0 stays there, where a plain 1 would give it a level for free.
        ability.Level = std::min(ability.Level, 1);
    }
    SaveProgress(player, progress);
}

}  // namespace

PlayerProgress LoadProgress(const Player& player) {
    auto progress = ReadJson<PlayerProgress>(player.Read(DataArea::ReadOnly, kPlayerProgressKey).value_or("{}"));
    SetLevel(progress, player.content.levels, progress.CurrentLevel);
    for (const auto& [guid, rows] : player.content.abilities) {
        if (AbilityData* ability = progress.GetAbilityData(guid)) {
            // When a table has become shorter, a level beyond it would have no row.
            ability->Level = std::min(ability->Level, static_cast<int>(rows.size()));
        } else {
            progress.AbilityData.push_back({.Guid = guid});
        }
    }
    return progress;
}

void AddXp(Player& player, int xp) {
    const XPBalancing& table = player.content.levels;
    PlayerProgress progress = LoadProgress(player);
    progress.TotalXP += xp;
    // TotalXP counts from the start of the current level. With steps of 100 and 150, 270 XP at
    // level 1 pays for both and leaves 20 at level 3.
    while (progress.CurrentLevel < table.MaxLevel() && progress.TotalXP >= progress.NextLevelXP) {
        progress.TotalXP -= progress.NextLevelXP;
        // Follows the subtraction, because it replaces NextLevelXP with the figure of the next
        // step.
        SetLevel(progress, table, progress.CurrentLevel + 1);
        if (progress.CurrentLevel < table.MaxLevel()) Inventory(player).Grant(kLevelUpBox);
    }
    if (progress.CurrentLevel == table.MaxLevel()) progress.TotalXP = 0;
    SaveProgress(player, progress);
}

void AddLevelRoutes(Routes& routes) {
    routes.AddFunction("ReevaluatePlayerProgress", [](Player& player) { AddXp(player, 0); });
    routes.AddFunction("UpgradeAbility", UpgradeAbility);
    routes.AddFunction("Reskill", ResetAbilities);
}

}  // namespace fizzwick::server
