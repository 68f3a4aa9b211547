/*
 * Chooses robot parts, builds them onto rigs and dresses them in their materials and colours. A
 * build combines the parts at once, then hides them while SetTexturesAndColor fetches materials,
 * and paints them last. Random robots are drawn either from all templates or from a small pool
 * that is filled when the player is initialized. Draws use the shared generator, so their order
 * decides which robot a seed gives.
 */
#include "progression/robot/character_creator.h"

#include "backend/play_fab_manager.h"
#include "engine/render.h"
#include "framework/framework.h"
#include "progression/robot/character_colorizer.h"
#include "progression/robot/character_component.h"
#include "progression/robot/object_combiner.h"
#include "progression/robot/ownership.h"
#include "progression/robot/random_choice.h"

namespace fizzwick {
namespace {

/// Keeps a renderer's material loaded for as long as the renderer lives.
class MaterialHandle : public Component {
public:
    MaterialLoad load;

private:
    // The handle sits on the renderer's own node, so the material is given up when that node goes.
    void OnDestroy() override { load.Release(); }
};

// Only materials named after the template's placeholder are replaced; the others on the renderer
// stay.
void WearVariant(MeshRenderer& renderer, const Material& variant) {
    for (Material& material : renderer.materials) {
        if (material && Contains(material->name, "CombinerMaterial")) material = variant;
    }
}

bool IsBotPartException(const std::string& id) {
    return std::ranges::count(PlayFabManager::Instance()->Data.BotPartExceptionsData.BotPartExceptions, id) > 0;
}

}  // namespace

void BotMaterialGroup::Describe(Fields& fields) {
    fields.Required("itemId", itemId);
    fields.Required("materialReference", materialReference);
}

void CharacterCreator::Describe(Fields& fields) {
    using enum BodySlots;
    fields.Required("heads", bodyParts_[Head]);
    fields.Required("bodies", bodyParts_[Body]);
    fields.Required("arms", bodyParts_[Arms]);
    fields.Required("legs", bodyParts_[Legs]);
    fields.Required("hats", bodyParts_[Hat]);
    fields.Required("podiums", bodyParts_[Podium]);
    // Naming a slot here creates its entry even if the scene lists no groups for it.
    // FindMaterialGroup relies on that, because its lookup throws for a missing slot.
    fields.Optional("headMaterialGroups", materialGroups_[Head]);
    fields.Optional("bodyMaterialGroups", materialGroups_[Body]);
    fields.Optional("armMaterialGroups", materialGroups_[Arms]);
    fields.Optional("legMaterialGroups", materialGroups_[Legs]);
    fields.Optional("hatMaterialGroups", materialGroups_[Hat]);
}

void CharacterCreator::OnEnable() {
    Listen(Events::Instance()->OnUpdateCharacter, &CharacterCreator::UpdateComponents);
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &CharacterCreator::PlayFabInitialized);
}

// The pool is built here and not in OnEnable, because its draws need the part exceptions from the
// player's backend data. Until then a draw from the pool logs an error and gives an empty part.
void CharacterCreator::PlayFabInitialized() {
    BuildRandomPartPool();
    UpdateComponents(CharacterDataManager::LoadPlayfabCharacter().ToPlainString());
}

const PartList& CharacterCreator::BodyParts(BodySlots slot) const {
    // The result is a reference, so an unknown slot needs an empty list that outlasts the call.
    static const PartList kNone;
    const auto found = bodyParts_.find(slot);
    return found == bodyParts_.end() ? kNone : found->second;
}

Ref<BodyPart> CharacterCreator::FindBodyPart(std::string_view id) const {
    for (const auto& [slot, parts] : bodyParts_) {
        if (Ref<BodyPart> part = FindPart(parts, id)) return part;
    }
    return {};
}

void CharacterCreator::RegisterCharacterComponent(CharacterComponent& component) {
    characterComponents_.emplace_back(&component);
}

void CharacterCreator::UnregisterCharacterComponent(CharacterComponent& component) {
    std::erase(characterComponents_, Ref<CharacterComponent>(&component));
}

void CharacterCreator::UpdateComponents(const std::string& character) {
    for (const Ref<CharacterComponent>& component : characterComponents_) {
        // A rig that shows this look already is left alone, which spares it a rebuild.
        if (component->character.ToString() != character) component->LoadCharacter(character, true);
    }
}

// Only adds parts. A rig that already wears some has to be cleared first, as RecreateCharacter
// does.
void CharacterCreator::BuildCharacter(Node& rig, const Character& character, bool visibleInUI) {
    using enum BodySlots;
    for (const BodySlots slot : {Body, Head, Arms, Legs}) {
        if (const Ref<BodyPart> part = character.GetPartAtSlot(slot)) ObjectCombiner::Combine(rig, part->GetNode());
    }
    if (const Ref<BodyPart> head = character.GetPartAtSlot(Head)) {
        const Ref<BodyPart> hat = character.GetPartAtSlot(Hat);
        // A Character without a hat still gets the first hat template, so that list must not be
        // empty. Without a head no hat is put on at all.
        ObjectCombiner::AddHat(rig, head->GetNode(), (hat ? hat : BodyParts(Hat).at(0))->GetNode());
    }

    // Collected after the hat is on, so that it is hidden, dressed and painted with the rest.
    const std::vector<Ref<MeshRenderer>> renderers = ObjectCombiner::Renderers(rig);
    if (visibleInUI) {
        for (const Ref<MeshRenderer>& renderer : renderers) renderer->layer = RenderLayer::Bot;
    }
    StartRoutine(SetTexturesAndColor(renderers, character));
}

Character CharacterCreator::RecreateCharacter(Node& rig, const Character& character) {
    RemoveAll(rig);
    BuildCharacter(rig, character);
    return character;
}

void CharacterCreator::RemoveAll(Node& rig) {
    ObjectCombiner::RemoveAll(rig);
}

// The renderers and the Character are taken by value, because the routine can outlast the call
// that started it.
Routine CharacterCreator::SetTexturesAndColor(std::vector<Ref<MeshRenderer>> renderers, Character character) {
    std::vector<Ref<MaterialHandle>> awaited;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->hidden = true;
        const BotMaterialGroup* group = FindMaterialGroup(*renderer, character);
        if (!group) continue;

        // Even a material that is loaded already gets a handle, so that it stays loaded while this
        // renderer wears it.
        MaterialHandle& handle = renderer->GetNode().Add<MaterialHandle>();
        handle.load = group->materialReference.Load();
        // Not waiting for a material that is there already spares the robot a flicker at each change.
        if (const std::string& name = group->materialReference.Name(); RenderAssets::Current().IsMaterialLoaded(name)) {
            WearVariant(*renderer, Material::Parse(name));
        } else {
            awaited.emplace_back(&handle);
        }
    }

    // Every material asked for in a frame arrives at the start of the next, before this resumes. One that failed to
    // load never arrives: the robot is shown all the same, in its own material.
    if (!awaited.empty()) co_await NextFrame();
    for (const Ref<MaterialHandle>& handle : awaited) {
        // The rig may have been cleared during the wait, which leaves the handle empty.
        if (handle && handle->load.IsDone()) WearVariant(*handle->Get<MeshRenderer>(), handle->load.Result());
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // Painting has to come after WearVariant, since the colours go into the materials that the
        // renderer holds at this moment. Painted earlier, a placeholder would take its colours
        // with it when replaced.
        CharacterColorizer::SetBotColors(character, *renderer);
        renderer->hidden = false;
    }
}

// The slot comes from the renderer's name and the group from the id of the part worn there. Null
// means that the renderer keeps its own material. The pointer leads into materialGroups_, so it
// holds only while those lists are unchanged.
const BotMaterialGroup* CharacterCreator::FindMaterialGroup(const MeshRenderer& renderer,
                                                            const Character& character) const {
    const std::optional<BodySlots> slot = SlotOfRenderer(renderer.Name());
    if (!slot) return nullptr;
    const std::vector<BotMaterialGroup>& groups = materialGroups_.at(*slot);
    const auto found = std::ranges::find(groups, character.PartID(*slot), &BotMaterialGroup::itemId);
    return found == groups.end() ? nullptr : &*found;
}

// Takes the first part of each slot, so every slot of a Character needs at least one template.
Character CharacterCreator::BuildDefaultCharacter() const {
    Character character;
    for (const BodySlots slot : kCharacterSlots) character.SwitchBodyPart(slot, BodyParts(slot).at(0));
    CharacterColorizer::SetDefaultColorGroups(character);
    return character;
}

Character CharacterCreator::SpawnRandomBot(Node& rig) {
    return RecreateCharacter(rig, RandomizeCharacter(false, true));
}

// With both flags set, neither parts nor colours depend on what this player owns.
Character CharacterCreator::GetRandomBotCharacterWithSeed(int seed) {
    Random::Shared().Seed(seed);
    return RandomizeCharacter(true, true);
}

Character CharacterCreator::RandomizeCharacter(bool all, bool usePool) const {
    using enum BodySlots;
    const auto draw = [&](BodySlots slot) {
        return usePool ? GetRandomPartFromPool(slot, all) : GetRandomPart(slot, all);
    };

    // A bot drawn from a seed wears a hat whatever this player owns: each device must draw it alike.
    const bool seeded = all && usePool;
    Character character;
    // The order of the slots is part of what a seed means: swapping two of them, or drawing the
    // hat earlier, would give other robots for the same seeds.
    for (const BodySlots slot : {Head, Body, Arms, Legs}) character.SwitchBodyPart(slot, draw(slot));
    character.SwitchBodyPart(Hat, seeded || OwnsAnyPart(Hat) ? draw(Hat) : nullptr);
    // The pool holds no podiums, so a robot drawn from it goes without one.
    character.SwitchBodyPart(Podium, !usePool && OwnsAnyPart(Podium) ? draw(Podium) : nullptr);
    CharacterColorizer::SetRandomColor(all, character);
    return character;
}

Ref<BodyPart> CharacterCreator::GetRandomPart(BodySlots slot, bool all) const {
    return ChoosePart(bodyParts_, slot, all);
}

// Without `all`, the pool is narrowed to the parts the player owns. If none of its seven for the
// slot is owned, the slot's first template is used, even if the player owns others.
Ref<BodyPart> CharacterCreator::GetRandomPartFromPool(BodySlots slot, bool all) const {
    return ChoosePart(randBodyPartPool_, slot, all);
}

Ref<BodyPart> CharacterCreator::ChoosePart(const PartsBySlot& lists, BodySlots slot, bool all) const {
    const auto list = lists.find(slot);
    if (list == lists.end()) {
        LogError("no part for \"{}\" found", EnumName(slot));
        return {};
    }
    const auto allowed = [&](const Ref<BodyPart>& part) {
        // The exceptions bar a part only when drawing from all; one that the player owns can still
        // be drawn for them.
        return all ? !IsBotPartException(part->Name()) : OwnsPart(slot, part->Name());
    };
    return RandomChoice(list->second, allowed, BodyParts(slot).at(0));
}

// From a seed of its own, so that every device has the same pool, and a bot's seed gives the same robot on each. The
// shared generator goes on as if nothing had been drawn.
void CharacterCreator::BuildRandomPartPool() {
    using enum BodySlots;
    // A copy of the generator's whole state, put back at the end.
    const Random shared = Random::Shared();
    Random::Shared().Seed(kRandPoolSeed);
    // A second initialization replaces the pool; without this it would grow to fourteen parts a
    // slot.
    randBodyPartPool_.clear();
    // Seven rounds over five slots make 35 draws. A part may be drawn for its slot more than once,
    // and then fills several of the seven places.
    for (int round = 0; round < kRandPoolSize; ++round) {
        for (const BodySlots slot : {Body, Head, Arms, Legs, Hat}) {
            randBodyPartPool_[slot].push_back(GetRandomPart(slot, true));
        }
    }
    Random::Shared() = shared;
}

}  // namespace fizzwick
