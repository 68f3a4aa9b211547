/*
 * Builds the records of this device's players from the backend's data and publishes them to the
 * room as one JSON list. Backend events drive it: initialization rebuilds the list, and later
 * changes of name, character or ability levels update the first player. Changes to published
 * fields reach the room through UpdatePhotonPlayerCustomProperties, so code that edits a record
 * directly must call it afterwards.
 */
#include "match/session/local_runtime_player_manager.h"

#include "backend/play_fab_manager.h"
#include "backend/records/character.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "framework/records/room_keys.h"
#include "framework/util/json_helper.h"
#include "match/session/player_property.h"

namespace fizzwick {

void LocalRuntimePlayerManager::OnEnable() {
    PlayFabManager& backend = *PlayFabManager::Instance();
    Listen(backend.OnPlayerInitialized, &LocalRuntimePlayerManager::OnPlayerInitialized);
    Listen(backend.OnAbilityUpgraded, &LocalRuntimePlayerManager::UpdateAbilityLevels);
    Listen(backend.OnDisplayNameUpdated, &LocalRuntimePlayerManager::UpdateIdentity);
    Listen(Events::Instance()->OnUpdateCharacter, &LocalRuntimePlayerManager::UpdateIdentity);
}

// The order matters: index 0 must be free before AddPlayer accepts it, and both updates need a
// first player to write to. The placeholder name "Player" is published first and replaced by
// UpdateIdentity.
void LocalRuntimePlayerManager::OnPlayerInitialized() {
    Players.clear();
    AddPlayer(0);
    UpdateIdentity();
    UpdateAbilityLevels();
}

RuntimePlayer* LocalRuntimePlayerManager::AddPlayer(int playerIndex) {
    const SelectedAbilities& selected = PlayFabManager::Instance()->Abilities;
    RuntimePlayer loadout{.AbilityA = selected.AbilityA, .AbilityB = selected.AbilityB};
    SetDefaultAbilities(loadout);
    return AddPlayer(loadout.AbilityA, loadout.AbilityB, 0, "Player", playerIndex);
}

RuntimePlayer* LocalRuntimePlayerManager::AddPlayer(std::string abilityA, std::string abilityB, int colorIndex,
                                                    std::string playerName, int playerIndex) {
    // Asked before the lookup below, because operator[] would create the entry. The pointer
    // returned leads into Players, so it must not be kept across OnPlayerInitialized, which clears
    // them.
    if (Players.contains(playerIndex)) {
        LogError("[LocalRuntimePlayerManager] There already is a player {}", playerIndex);
        return nullptr;
    }
    RuntimePlayer& player = Players[playerIndex];
    player.AbilityA = std::move(abilityA);
    player.AbilityB = std::move(abilityB);
    player.Color = colorIndex;
    player.BotName = std::move(playerName);
    // Level 1 is the starting point for all abilities. UpdateAbilityLevels raises it for the first
    // player alone; further players stay at 1.
    for (const auto& ability : Simulation::kAbilities) player.SetAbilityLevel(ability.Guid, 1);
    player.GhostAbilityLevel = 0;
    UpdatePhotonPlayerCustomProperties();
    return &player;
}

void LocalRuntimePlayerManager::UpdatePhotonPlayerCustomProperties() {
    const std::string& id = PlayFabManager::Instance()->Profile.PlayfabID;
    std::vector<PlayerProperty> entries;
    entries.reserve(Players.size());
    for (const auto& [index, player] : Players) {
        // With the account id "abc", index 0 is sent as "abc" and index 2 as "abc+2". Ability
        // levels are not part of an entry, which is why UpdateAbilityLevels has nothing to
        // publish.
        entries.push_back({.AbilityA = player.AbilityA,
                           .AbilityB = player.AbilityB,
                           .Color = player.Color,
                           .CharacterConfig = player.CharacterConfig,
                           .PlayerName = player.BotName,
                           .PlayfabId = index == 0 ? id : fmt::format("{}+{}", id, index),
                           .Ready = player.Ready});
    }
    Realtime().SetPlayerProperties({{RoomKeys::LOCALPLAYERS_KEY, JsonHelper::ToJson(entries, true)}});
}

void LocalRuntimePlayerManager::UpdateAbilityLevels() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    RuntimePlayer* player = GetFirstPlayer();
    // Offline the levels stay as AddPlayer set them.
    if (!player || backend.IsOfflineMode) return;
    for (const services::AbilityData& ability : backend.Progress.AbilityData) {
        if (!player->SetAbilityLevel(ability.Guid, ability.Level)) {
            LogError("[LocalRuntimePlayerManager] Unknown ability Guid: {}", ability.Guid);
        }
    }
}

void LocalRuntimePlayerManager::UpdateIdentity() {
    RuntimePlayer* player = GetFirstPlayer();
    // The events may come before there is a player; OnPlayerInitialized calls this again once it
    // has added one.
    if (!player) return;
    player->BotName = PlayFabManager::Instance()->Profile.DisplayName();
    player->CharacterConfig = CharacterDataManager::LoadPlayfabCharacter().ToPlainString();
    UpdatePhotonPlayerCustomProperties();
}

}  // namespace fizzwick
