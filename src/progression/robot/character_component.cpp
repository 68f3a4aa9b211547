/*
 * Ties a rig in the scene to a Character record and rebuilds the rig when the record is replaced.
 * Rigs that are not remote register with CharacterCreator, which passes them each new look of the
 * player; a CharacterComponentUpdater does the same for the rigs on its own list.
 */
#include "progression/robot/character_component.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/podium.h"

namespace fizzwick {

void CharacterComponent::Describe(Fields& fields) {
    fields.Optional("isRemoteCharacter", isRemoteCharacter);
    fields.Optional("loadPlayerCharacterOnEnable", loadPlayerCharacterOnEnable_);
    fields.Optional("podiumReplacer", podiumReplacer_);
}

void CharacterComponent::OnCreate() {
    if (!isRemoteCharacter) CharacterCreator::Instance()->RegisterCharacterComponent(*this);
}

// Before the player's data has arrived there is no look to load. A registered rig then gets it
// from CharacterCreator once the player is initialized.
void CharacterComponent::OnEnable() {
    if (loadPlayerCharacterOnEnable_ && PlayFabManager::Instance()->PlayerInitialized()) {
        LoadCharacter(CharacterDataManager::LoadPlayfabCharacter().ToString());
    }
}

// The creator may be gone before its rigs, hence the question whether one exists. A remote rig was
// not registered, and unregistering it removes nothing.
void CharacterComponent::OnDestroy() {
    if (const Ref<CharacterCreator> creator = CharacterCreator::Existing())
        creator->UnregisterCharacterComponent(*this);
}

void CharacterComponent::SetCharacter(Character value) {
    character = std::move(value);
    Recreate();
}

void CharacterComponent::LoadCharacter(std::string_view characterConfig, bool updatePodiumColor) {
    SetCharacter(CharacterDataManager::LoadCharacter(characterConfig));
    if (isRemoteCharacter && !updatePodiumColor) return;
    // The podiums are looked for under the parent, so a rig that gets this far must have one.
    TintPodiums(*GetNode().Parent(), character.GetBaseColorOfBodyPart(BodySlots::Body).color);
}

void CharacterComponent::Recreate() {
    CharacterCreator::Instance()->RecreateCharacter(GetNode(), character);
    if (podiumReplacer_) podiumReplacer_->SwapToPodium(character.PodiumID());
}

void CharacterComponent::ResetCharacter() {
    CharacterCreator::RemoveAll(GetNode());
}

void CharacterComponent::LoadRandomCharacter() {
    // SpawnRandomBot has already built the robot on this rig, so only the record is kept, without
    // a call to Recreate.
    character = CharacterCreator::Instance()->SpawnRandomBot(GetNode());
}

void CharacterComponentUpdater::Describe(Fields& fields) {
    fields.Required("characterComponents", characterComponents);
}

void CharacterComponentUpdater::OnEnable() {
    Listen(Events::Instance()->OnUpdateCharacter, &CharacterComponentUpdater::UpdateComponents);
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &CharacterComponentUpdater::PlayFabInitialized);
}

void CharacterComponentUpdater::UpdateComponents(const std::string& character) {
    for (const Ref<CharacterComponent>& component : characterComponents) component->LoadCharacter(character);
}

void CharacterComponentUpdater::PlayFabInitialized() {
    UpdateComponents(CharacterDataManager::LoadPlayfabCharacter().ToPlainString());
}

}  // namespace fizzwick
