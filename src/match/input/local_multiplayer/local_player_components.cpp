/*
 * Shows a local player's two abilities and ready state, and lets the abilities be changed. The
 * choice is stored in the RuntimePlayer that LocalRuntimePlayerManager holds; the component keeps
 * only the icons. ChangeAbility writes there first, then redraws from it and updates the player
 * properties.
 */
#include "match/input/local_multiplayer/local_player_components.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/session/local_runtime_player_manager.h"

namespace fizzwick {
namespace {

bool IsAvailable(const std::string& guid) {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const services::AbilityData* owned = backend.Progress.GetAbilityData(guid);
    // Offline every ability counts as available; otherwise it needs an entry of level 1 or more.
    return backend.IsOfflineMode || (owned && owned->Level >= 1);
}

std::vector<std::string> AvailableAbilities() {
    std::vector<std::string> guids;
    for (const AbilityConfig& ability : Config::Instance()->Abilities) {
        if (IsAvailable(ability.Asset->Guid)) guids.push_back(ability.Asset->Guid);
    }
    return guids;
}

Sprite IconOf(const std::string& guid) {
    const AbilityDataAsset* ability = AbilityDataAssetExts::GetAsset(guid);
    return (ability ? ability : Config::Instance()->DummyAbility)->Icon;
}

}  // namespace

void LocalPlayerAbilityComponent::Describe(Fields& fields) {
    fields.Required("loadoutIconOne", loadoutIconOne_);
    fields.Required("loadoutIconTwo", loadoutIconTwo_);
}

void LocalPlayerAbilityComponent::DisplayCurrentAbilities(int playerIndex) {
    RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetPlayer(playerIndex);
    if (!player) return;
    // Must precede the two reads below, which take their guids from the same player.
    LocalRuntimePlayerManager::SetDefaultAbilities(*player);
    loadoutIconOne_->SetSprite(IconOf(player->AbilityA));
    loadoutIconTwo_->SetSprite(IconOf(player->AbilityB));
}

void LocalPlayerAbilityComponent::ChangeAbility(int slot, int playerIndex) {
    LocalRuntimePlayerManager& players = *LocalRuntimePlayerManager::Instance();
    RuntimePlayer* player = players.GetPlayer(playerIndex);
    const std::vector<std::string> available = AvailableAbilities();
    // With a single ability the loop below could never make the slots differ, so it needs two.
    if (!player || available.size() < 2) return;

    // A reference, so each step changes the player itself and the loop condition sees it. Any slot
    // but 1 means AbilityB.
    std::string& guid = slot == 1 ? player->AbilityA : player->AbilityB;
    do {
        // A guid that is not available starts again at the front, as does the last one. With a, b,
        // c available and a and b in the slots, changing slot 1 steps to b, which is taken, then
        // to c. With only a and b it comes back to a.
        auto next = std::ranges::find(available, guid);
        if (next != available.end()) ++next;
        if (next == available.end()) next = available.begin();
        guid = *next;
    } while (player->AbilityA == player->AbilityB);
    DisplayCurrentAbilities(playerIndex);
    players.UpdatePhotonPlayerCustomProperties();
}

void LocalPlayerReadyComponent::Describe(Fields& fields) {
    fields.Required("notReady", notReady_);
    fields.Required("ready", ready_);
}

void LocalPlayerReadyComponent::SetReadyStatus(bool isReady) {
    notReady_->SetActive(!isReady);
    ready_->SetActive(isReady);
}

}  // namespace fizzwick
