/*
 * Copies the first local player's two abilities into a value that screens can edit, then writes it
 * back to the player record, the backend manager and the room. Place changes the copy alone;
 * nothing outside it moves until Apply.
 */
#include "progression/abilities/ability_pair.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/records/local_players.h"

namespace fizzwick {

AbilityPair AbilityPair::OfPlayer() {
    LocalPlayers* players = LocalPlayers::Find();
    const RuntimePlayer* player = players ? players->GetFirstPlayer() : nullptr;
    AbilityPair pair = player ? AbilityPair{{player->AbilityA, player->AbilityB}} : AbilityPair();
    // Without a player both GUIDs start out empty, so both become the dummy's, which is what
    // IsEmpty compares with.
    std::ranges::replace(pair.guids, std::string(), Config::Instance()->DummyAbility->Guid);
    return pair;
}

bool AbilityPair::Place(size_t slot, const std::string& guid) {
    if (guids.at(slot) == guid) return false;
    // With {X, Y}, placing Y in slot 0 moves X to slot 1 first and gives {Y, X}. The at() above
    // has already thrown for a slot over 1, so `1 - slot` stays in range.
    if (guids[1 - slot] == guid) guids[1 - slot] = guids[slot];
    guids[slot] = guid;
    return true;
}

bool AbilityPair::IsEmpty(size_t slot) const {
    return guids.at(slot) == Config::Instance()->DummyAbility->Guid;
}

void AbilityPair::ShowIcon(size_t slot, Image& image) const {
    if (const AbilityDataAsset* asset = AbilityDataAssetExts::GetAsset(guids.at(slot))) image.SetSprite(asset->Icon);
}

void AbilityPair::Apply() const {
    LocalPlayers& players = LocalPlayers::Current();
    RuntimePlayer& player = players.GetFirstPlayer() ? *players.GetFirstPlayer() : *players.AddPlayer(0);
    player.AbilityA = guids[0];
    player.AbilityB = guids[1];
    PlayFabManager::Instance()->Abilities = {guids[0], guids[1]};
    players.UpdatePhotonPlayerCustomProperties();
    Events::Instance()->FireOnAbilityChanged();
}

void AbilityPair::ApplyAndSave() const {
    Apply();
    PlayFabManager& backend = *PlayFabManager::Instance();
    // Offline nothing is sent, and the flag records that the backend still lacks this choice.
    if (backend.IsOfflineMode) {
        backend.AbilitiesUnsaved = true;
    } else {
        backend.SetPlayerSelectedAbilites();
    }
}

}  // namespace fizzwick
