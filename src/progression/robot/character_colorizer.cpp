/*
 * Picks base and emission colours for a Character and writes them into the materials of its
 * renderers. The link between the two is the renderer's name, from which SlotOfRenderer tells the
 * slot whose colours apply.
 */
#include "progression/robot/character_colorizer.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "progression/robot/ownership.h"
#include "progression/robot/random_choice.h"

namespace fizzwick {
namespace {

template <class T>
T RandomColor(const std::vector<T>& table, bool all) {
    // The fallback is read before the choice is made, so the table needs at least one colour even
    // when the fallback goes unused.
    return RandomChoice(table, [all](const T& color) { return all || OwnsColor(color); }, table.at(0));
}

}  // namespace

BotBaseColor CharacterColorizer::GetRandomBaseColorFromConfig(bool all) {
    return RandomColor(Config::Instance()->botBaseColors, all);
}

BotEmissionColor CharacterColorizer::GetRandomEmissionColorFromConfig(bool all) {
    return RandomColor(Config::Instance()->botEmissionColors, all);
}

void CharacterColorizer::SetRandomColor(bool all, Character& character) {
    // Two statements, because a seed must give the same robot whichever compiler built the game.
    const BotBaseColor base = GetRandomBaseColorFromConfig(all);
    character.SetColor(base, GetRandomEmissionColorFromConfig(all));
}

// Each slot gets two groups, the base colour marked true and the emission colour marked false.
// They are appended, so the Character should come without groups; a second call would double them.
void CharacterColorizer::SetDefaultColorGroups(Character& character) {
    const Config& config = *Config::Instance();
    for (const BodySlots slot : kCharacterSlots) {
        character.colorGroups.push_back({true, slot, config.botBaseColors.at(0).id});
        character.colorGroups.push_back({false, slot, config.botEmissionColors.at(0).id});
    }
}

void CharacterColorizer::SetBotColors(const Character& character, MeshRenderer& renderer) {
    const std::optional<BodySlots> slot = SlotOfRenderer(renderer.Name());
    if (!slot) return;

    const BotBaseColor base = character.GetBaseColorOfBodyPart(*slot);
    for (const Material& material : renderer.OwnMaterials()) {
        material->baseColor = base.color;
        material->metallic = base.metallic;
        material->emissionColor = character.GetEmissionColorOfBodyPart(*slot).color;
    }
}

std::optional<BodySlots> SlotOfRenderer(std::string_view name) {
    std::string bare = ReplaceAll(name, "(Clone)", "");
    // "Legs-03" is left as "Legs" and parses, while "Legs_03" is left as "Legs_" and does not.
    std::erase_if(bare, [](char letter) { return letter == '-' || (letter >= '0' && letter <= '9'); });
    const std::optional<BodySlots> slot = ParseEnum<BodySlots>(bare);
    // A name can parse as a slot declared after Hat; such a renderer is treated as having none.
    return slot && *slot <= BodySlots::Hat ? slot : std::nullopt;
}

}  // namespace fizzwick
