#pragma once

#include <optional>
#include <string_view>

#include "backend/records/character.h"

namespace fizzwick {

class MeshRenderer;

/// Chooses a Character's colours, and paints its parts in them.
struct CharacterColorizer {
    /// From those that the player owns, or from `all`. The first if the player owns none.
    static BotBaseColor GetRandomBaseColorFromConfig(bool all);
    static BotEmissionColor GetRandomEmissionColorFromConfig(bool all);

    static void SetRandomColor(bool all, Character& character);
    static void SetDefaultColorGroups(Character& character);

    /// A renderer that is not named after a slot keeps its colours.
    static void SetBotColors(const Character& character, MeshRenderer& renderer);
};

/// The slot of a part's renderer, by its name: "Arms-02" and "Hat07(Clone)" have one, "Arms_02" has none.
std::optional<BodySlots> SlotOfRenderer(std::string_view name);

}  // namespace fizzwick
