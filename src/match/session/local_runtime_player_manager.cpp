#include "match/session/local_runtime_player_manager.h"

#include "framework/framework.h"
#include "framework/util/json_helper.h"
#include "match/session/player_property.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {

void LocalRuntimePlayerManager::OnEnable() {
    // TODO(backend): listen to PlayFabManager's OnPlayerInitialized, OnAbilityUpgraded and OnDisplayNameUpdated.
    Listen(Events::Instance()->OnUpdateCharacter, &LocalRuntimePlayerManager::OnCharacterUpdated);
}

void LocalRuntimePlayerManager::OnPlayerInitialized() {
    Players.clear();
    AddPlayer(0);
    OnDisplayNameUpdated();
    OnCharacterUpdated();
    UpdateAbilityLevels();
}

RuntimePlayer* LocalRuntimePlayerManager::AddPlayer(int playerIndex) {
    RuntimePlayer loadout;
    // TODO(backend): the two abilities of PlayFabManager's Abilities.
    SetDefaultAbilities(loadout);
    return AddPlayer(loadout.AbilityA, loadout.AbilityB, 0, "Player", playerIndex);
}

RuntimePlayer* LocalRuntimePlayerManager::AddPlayer(std::string abilityA, std::string abilityB, int colorIndex,
                                                    std::string playerName, int playerIndex) {
    if (Players.contains(playerIndex)) {
        LogError("[LocalRuntimePlayerManager] There already is a player {}", playerIndex);
        return nullptr;
    }
    RuntimePlayer& player = Players[playerIndex];
    player.AbilityA = std::move(abilityA);
    player.AbilityB = std::move(abilityB);
    player.Color = colorIndex;
    player.BotName = std::move(playerName);
    for (const auto& ability : Simulation::kAbilities) player.SetAbilityLevel(ability.Guid, 1);
    player.GhostAbilityLevel = 0;
    UpdatePhotonPlayerCustomProperties();
    return &player;
}

void LocalRuntimePlayerManager::ClearPlayers() {
    std::erase_if(Players, [](const auto& entry) { return entry.first != 0; });
}

RuntimePlayer* LocalRuntimePlayerManager::GetPlayer(int playerIndex) {
    const auto entry = Players.find(playerIndex);
    return entry == Players.end() ? nullptr : &entry->second;
}

void LocalRuntimePlayerManager::UpdatePhotonPlayerCustomProperties() {
    // TODO(backend): the id of PlayFabManager's Profile.
    const std::string id;
    std::vector<PlayerProperty> entries;
    for (const auto& [index, player] : Players) {
        entries.push_back({.AbilityA = player.AbilityA,
                           .AbilityB = player.AbilityB,
                           .Color = player.Color,
                           .CharacterConfig = player.CharacterConfig,
                           .PlayerName = player.BotName,
                           .PlayfabId = index == 0 ? id : fmt::format("{}+{}", id, index),
                           .Ready = player.Ready});
    }
    Realtime().SetPlayerProperties({{RoomManager::LOCALPLAYERS_KEY, JsonHelper::ToJson(entries, true)}});
}

void LocalRuntimePlayerManager::UpdateAbilityLevels() {
    // TODO(backend): the levels of PlayFabManager's AbilityData.
}

void LocalRuntimePlayerManager::SetDefaultAbilities(RuntimePlayer& player) {
    for (std::string* slot : {&player.AbilityA, &player.AbilityB}) {
        if (slot->empty()) *slot = Simulation::kDummyAbility.Guid;
    }
}

void LocalRuntimePlayerManager::OnDisplayNameUpdated() {
    // TODO(backend): the display name of PlayFabManager's Profile.
}

void LocalRuntimePlayerManager::OnCharacterUpdated() {
    // TODO(backend): PlayFabManager's Character.
}

}  // namespace fizzwick
