#pragma once

#include <string_view>
#include <vector>

#include "backend/records/character.h"

namespace fizzwick {

class CharacterPodiumReplacer;

/// Holds the Character that its rig shows. Unless it is remote, it follows the player's look.
class CharacterComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCharacter(Character value);
    /// Also tints the podiums under the rig's parent, except for a remote rig without `updatePodiumColor`.
    void LoadCharacter(std::string_view characterConfig, bool updatePodiumColor = true);
    /// Shows `character` again, after it was changed in place.
    void Recreate();
    /// Takes the parts off, and keeps the record.
    void ResetCharacter();
    void LoadRandomCharacter();

    Character character;
    bool isRemoteCharacter = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool loadPlayerCharacterOnEnable_ = false;
    Ref<CharacterPodiumReplacer> podiumReplacer_;
};

/// Reloads its rigs with every news of the player's look, even if they show it already.
class CharacterComponentUpdater : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateComponents(const std::string& character);

    std::vector<Ref<CharacterComponent>> characterComponents;

private:
    void OnEnable() override;
    void PlayFabInitialized();
};

}  // namespace fizzwick
