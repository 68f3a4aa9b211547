#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/records/character.h"
#include "engine/render.h"
#include "framework/core/singleton.h"

namespace fizzwick {

class CharacterComponent;
class MeshRenderer;

/// The material that a part wears in place of its template's "CombinerMaterial".
struct BotMaterialGroup {
    void Describe(Fields& fields);

    std::string itemId;
    MaterialReference materialReference;
};

/// Holds the templates of all parts, builds a Character on a rig, and keeps the player's rigs on the player's look.
class CharacterCreator : public SceneSingleton<CharacterCreator> {
public:
    void Describe(Fields& fields) override;

    /// The first is the default. Empty for a slot that a Character does not have.
    const PartList& BodyParts(BodySlots slot) const;
    /// In any slot; empty without one.
    Ref<BodyPart> FindBodyPart(std::string_view id) const;
    /// No slot has its list of parts: the scene lacks them.
    bool HasNoParts() const { return bodyParts_.empty(); }

    void RegisterCharacterComponent(CharacterComponent& component);
    void UnregisterCharacterComponent(CharacterComponent& component);
    /// Reloads the registered rigs that show another look.
    void UpdateComponents(const std::string& character);

    /// The parts are hidden until their materials have arrived.
    void BuildCharacter(Node& rig, const Character& character, bool visibleInUI = true);
    Character RecreateCharacter(Node& rig, const Character& character);
    static void RemoveAll(Node& rig);

    Character BuildDefaultCharacter() const;

    /// Builds a random robot from what the player owns.
    Character SpawnRandomBot(Node& rig);
    /// Reseeds the shared generator. A seed gives the same robot on every device, whatever each owns.
    Character GetRandomBotCharacterWithSeed(int seed);
    /// From what the player owns, or from `all`. The pool is a few parts a slot, which keeps a full arena cheap to
    /// draw.
    Character RandomizeCharacter(bool all, bool usePool) const;

    /// The slot's first part if there is none to choose from.
    Ref<BodyPart> GetRandomPart(BodySlots slot, bool all) const;
    Ref<BodyPart> GetRandomPartFromPool(BodySlots slot, bool all) const;

private:
    using PartsBySlot = std::map<BodySlots, PartList>;

    static constexpr int kRandPoolSize = 7;
    /// Every device draws its pool from it.
    static constexpr int64_t kRandPoolSeed = 0x5EED;

    void OnEnable() override;
    void PlayFabInitialized();
    void BuildRandomPartPool();
    Ref<BodyPart> ChoosePart(const PartsBySlot& lists, BodySlots slot, bool all) const;

    Routine SetTexturesAndColor(std::vector<Ref<MeshRenderer>> renderers, Character character);
    const BotMaterialGroup* FindMaterialGroup(const MeshRenderer& renderer, const Character& character) const;

    std::vector<Ref<CharacterComponent>> characterComponents_;
    PartsBySlot bodyParts_;
    std::map<BodySlots, std::vector<BotMaterialGroup>> materialGroups_;
    PartsBySlot randBodyPartPool_;
};

}  // namespace fizzwick
