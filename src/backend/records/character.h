#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/records/body_part.h"
#include "framework/records/body_slots.h"
#include "framework/records/bot_colors.h"

namespace fizzwick {

class JsonMembers;

/// The look of one robot: a part, a base colour and a glow for each slot. It is stored and sent as JSON text only.
class Character {
public:
    struct ColorGroup {
        void Members(JsonMembers& member);

        bool IsBaseColor = false;
        BodySlots Slot{};
        std::string ColorId{};
    };

    /// Empty for a slot without a part, and for those that a Character does not have.
    Ref<BodyPart> GetPartAtSlot(BodySlots slot) const;
    /// "Empty" for no hat, and "" for no podium.
    const std::string& PartID(BodySlots slot) const;
    const std::string& PodiumID() const { return PartID(BodySlots::Podium); }

    void SwitchBodyPart(BodySlots slot, const Ref<BodyPart>& part);
    /// The one after the slot's present part; after the last, or one that is not in the list, the first.
    Character& EquipNext(BodySlots slot, const PartList& parts);

    /// Config's first colour for a slot that has none.
    BotBaseColor GetBaseColorOfBodyPart(BodySlots slot) const;
    BotEmissionColor GetEmissionColorOfBodyPart(BodySlots slot) const;
    std::string GetColorIdOfBodyPart(BodySlots slot, bool baseColor) const;

    /// These three leave `colorGroups` behind until the next ToString or Save.
    void SetColor(const BotBaseColor& color, BodySlots slot);
    void SetColor(const BotEmissionColor& color, BodySlots slot);
    void SetBaseAndEmissionColor(const BotBaseColor& base, const BotEmissionColor& emission, BodySlots slot);

    /// The same pair on the whole robot.
    void SetColor(const BotBaseColor& base, const BotEmissionColor& emission);
    /// From the colours that the player owns, or from `all`.
    void SetRandomColorForEverySlot(bool all);

    /// Takes the slots' colours from `colorGroups`, passing over ids that Config does not have.
    void ParseColor();

    /// The JSON text, with the colours that the slots have now.
    std::string ToString() const;
    /// The JSON text, with `colorGroups` as they stand.
    std::string ToPlainString() const;

    /// Makes it the player's look, here and in the backend.
    void Save();

    void Members(JsonMembers& member);

    std::vector<ColorGroup> colorGroups;

private:
    /// In the order in which the slots first got one.
    template <class T>
    using BySlot = std::vector<std::pair<BodySlots, T>>;

    void RebuildColorGroups();

    std::array<Ref<BodyPart>, kCharacterSlots.size()> parts_;
    std::array<std::string, kCharacterSlots.size()> ids_;
    BySlot<BotBaseColor> baseColorsByBodyPart_;
    BySlot<BotEmissionColor> emissionColorsByBodyPart_;
};

struct CharacterDataManager {
    /// The text may come from anyone: what is empty or malformed gives the default character, and an unknown part the
    /// first of its slot.
    static Character LoadCharacter(std::string_view json);

    /// The player's, or the default character while there is none.
    static Character LoadPlayfabCharacter();
};

}  // namespace fizzwick
