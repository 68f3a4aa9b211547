/*
 * Keeps a robot's parts and colors in two forms and moves between them. The part ids and
 * colorGroups are what JSON holds; the part references and the two per-slot color lists are what
 * the running game uses. Loading reads the JSON, resolves ids to parts and then group ids to
 * colors. Saving goes the other way, and colorGroups must be rebuilt from the color lists before
 * anything is written.
 */
#include "backend/records/character.h"

#include "backend/play_fab_manager.h"
#include "backend/records/robot_workshop.h"
#include "base/error.h"
#include "base/json_record.h"
#include "engine/scene.h"
#include "framework/config/config.h"

namespace fizzwick {
namespace {

bool IsCharacterSlot(BodySlots slot) {
    // Relies on the character slots being contiguous in the enum, from Head to Podium.
    return slot >= BodySlots::Head && slot <= BodySlots::Podium;
}

size_t IndexOf(BodySlots slot) {
    // Slot value 1 becomes index 0. Value 0 would wrap to the largest size_t, so callers check
    // IsCharacterSlot first or, as PartID does, index with at(), which throws.
    return static_cast<size_t>(slot) - 1;
}

// Keeps at most one entry per slot: a second color for a slot replaces the first in place.
template <class T>
void Put(std::vector<std::pair<BodySlots, T>>& colors, BodySlots slot, const T& color) {
    const auto found = std::ranges::find(colors, slot, &std::pair<BodySlots, T>::first);
    if (found == colors.end()) {
        colors.emplace_back(slot, color);
    } else {
        found->second = color;
    }
}

template <class T>
T ColorOr(const std::vector<std::pair<BodySlots, T>>& colors, BodySlots slot, const std::vector<T>& table) {
    const auto found = std::ranges::find(colors, slot, &std::pair<BodySlots, T>::first);
    // A slot without a color of its own shows the table's first entry. An empty table makes at(0)
    // throw, but only when this fallback is needed.
    return found == colors.end() ? table.at(0) : found->second;
}

template <class T>
void PutById(std::vector<std::pair<BodySlots, T>>& colors, const Character::ColorGroup& group,
             const std::vector<T>& table) {
    // An id that the table doesn't hold changes nothing, so the slot keeps its earlier color or
    // the default.
    if (const auto found = std::ranges::find(table, group.ColorId, &T::id); found != table.end()) {
        Put(colors, group.Slot, *found);
    }
}

/// Leaves the character as it is where no scene has the parts.
void ResolveParts(Character& character, const RobotWorkshop& workshop) {
    for (const BodySlots slot : kCharacterSlots) {
        const PartList* parts = workshop.BodyParts(slot);
        if (!parts) return;
        const Ref<BodyPart> part = FindPart(*parts, character.PartID(slot));
        const bool optional = slot == BodySlots::Hat || slot == BodySlots::Podium;
        // Hat and podium may stay without a part, while other slots fall back to the first part in
        // the list. Switching also rewrites the stored id, so an unknown head id is replaced by
        // that of the first head. An empty list for a required slot throws.
        character.SwitchBodyPart(slot, part || optional ? part : parts->at(0));
    }
}

}  // namespace

RobotWorkshop& RobotWorkshop::Current() {
    RobotWorkshop* workshop = App::Current().Find<RobotWorkshop>();
    if (!workshop) throw Error("No robot workshop: the robots are not installed");
    return *workshop;
}

void Character::ColorGroup::Members(JsonMembers& member) {
    member("IsBaseColor", IsBaseColor);
    member("Slot", Slot);
    member("ColorId", ColorId);
}

// Part references and color lists are not written, so a character fresh from JSON has only ids and
// groups until LoadCharacter fills in the rest.
void Character::Members(JsonMembers& member) {
    member("armsID", ids_[IndexOf(BodySlots::Arms)]);
    member("bodyID", ids_[IndexOf(BodySlots::Body)]);
    member("headID", ids_[IndexOf(BodySlots::Head)]);
    member("legsID", ids_[IndexOf(BodySlots::Legs)]);
    member("hatID", ids_[IndexOf(BodySlots::Hat)]);
    member("podiumID", ids_[IndexOf(BodySlots::Podium)]);
    member("colorGroups", colorGroups);
}

Ref<BodyPart> Character::GetPartAtSlot(BodySlots slot) const {
    return IsCharacterSlot(slot) ? parts_[IndexOf(slot)] : nullptr;
}

const std::string& Character::PartID(BodySlots slot) const {
    return ids_.at(IndexOf(slot));
}

void Character::SwitchBodyPart(BodySlots slot, const Ref<BodyPart>& part) {
    if (!IsCharacterSlot(slot)) return LogError("Slot {} to change character part not found", EnumName(slot));

    parts_[IndexOf(slot)] = part;
    std::string& id = ids_[IndexOf(slot)];
    // The id always follows the part, and the next two lines then adjust it. No hat is stored as
    // "Empty", whereas a podium named "Empty" is stored as an empty id, although its part stays in
    // the slot.
    id = part ? part->Name() : "";
    if (slot == BodySlots::Hat && !part) id = kEmptyPart;
    if (slot == BodySlots::Podium && id == kEmptyPart) id.clear();
}

Character& Character::EquipNext(BodySlots slot, const PartList& parts) {
    if (parts.empty()) return *this;
    // A part missing from the list is found at end, which also leads back to the start. With three
    // parts, index 1 gives 2, index 2 gives 3 and wraps to 0, and a missing part gives 4 and wraps
    // to 0.
    const auto next = static_cast<size_t>(std::ranges::find(parts, GetPartAtSlot(slot)) - parts.begin()) + 1;
    SwitchBodyPart(slot, parts[next < parts.size() ? next : 0]);
    return *this;
}

BotBaseColor Character::GetBaseColorOfBodyPart(BodySlots slot) const {
    return ColorOr(baseColorsByBodyPart_, slot, Config::Instance()->botBaseColors);
}

BotEmissionColor Character::GetEmissionColorOfBodyPart(BodySlots slot) const {
    return ColorOr(emissionColorsByBodyPart_, slot, Config::Instance()->botEmissionColors);
}

std::string Character::GetColorIdOfBodyPart(BodySlots slot, bool baseColor) const {
    return baseColor ? GetBaseColorOfBodyPart(slot).id : GetEmissionColorOfBodyPart(slot).id;
}

// Changes only the color list; colorGroups stays as it was until RebuildColorGroups runs, which
// Save and ToString do themselves.
void Character::SetColor(const BotBaseColor& color, BodySlots slot) {
    Put(baseColorsByBodyPart_, slot, color);
}

void Character::SetColor(const BotEmissionColor& color, BodySlots slot) {
    Put(emissionColorsByBodyPart_, slot, color);
}

void Character::SetBaseAndEmissionColor(const BotBaseColor& base, const BotEmissionColor& emission, BodySlots slot) {
    SetColor(base, slot);
    SetColor(emission, slot);
}

void Character::SetColor(const BotBaseColor& base, const BotEmissionColor& emission) {
    for (const BodySlots slot : kPaintedSlots) SetBaseAndEmissionColor(base, emission, slot);
    RebuildColorGroups();
}

void Character::SetRandomColorForEverySlot(bool all) {
    for (const BodySlots slot : kPaintedSlots) {
        SetColor(RobotWorkshop::Current().RandomBaseColor(all), slot);
        SetColor(RobotWorkshop::Current().RandomEmissionColor(all), slot);
    }
    RebuildColorGroups();
}

// Turns the stored groups into colors by looking their ids up in the config. Where two groups name
// the same slot and kind, the later one with a known id wins.
void Character::ParseColor() {
    const Config& config = *Config::Instance();
    for (const ColorGroup& group : colorGroups) {
        if (!IsCharacterSlot(group.Slot)) continue;
        if (group.IsBaseColor) {
            PutById(baseColorsByBodyPart_, group, config.botBaseColors);
        } else {
            PutById(emissionColorsByBodyPart_, group, config.botEmissionColors);
        }
    }
}

// Starts from an empty list so that repeated calls don't pile up duplicates. Slots that were never
// colored get no group and so keep following the config's first color.
void Character::RebuildColorGroups() {
    colorGroups.clear();
    for (const auto& [slot, color] : baseColorsByBodyPart_) colorGroups.push_back({true, slot, color.id});
    for (const auto& [slot, color] : emissionColorsByBodyPart_) colorGroups.push_back({false, slot, color.id});
}

std::string Character::ToString() const {
    // Rebuilding on a copy lets this stay const and include the latest colors, while ToPlainString
    // writes the groups as they stand.
    Character current = *this;
    current.RebuildColorGroups();
    return current.ToPlainString();
}

std::string Character::ToPlainString() const {
    return WriteJson(*this);
}

void Character::Save() {
    // A hat slot without a part may still hold some other id; switching it to null sets the id to
    // "Empty" before it is saved.
    if (!GetPartAtSlot(BodySlots::Hat)) SwitchBodyPart(BodySlots::Hat, nullptr);
    RebuildColorGroups();
    LogInfo("saving character with podium: {}", PodiumID());
    PlayFabManager::Instance()->SetPlayerCharacter(*this);
}

Character CharacterDataManager::LoadCharacter(std::string_view json) {
    std::optional<Character> character = json.empty() ? std::nullopt : TryReadJson<Character>(json);
    // Empty and unreadable JSON both end here, and this path needs a workshop, since Current
    // throws without one.
    if (!character) return RobotWorkshop::Current().BuildDefaultCharacter();

    // Find is used rather than Current so that a readable character still loads where there is no
    // workshop, with its ids and colors but no resolved parts.
    if (const RobotWorkshop* workshop = App::Current().Find<RobotWorkshop>()) ResolveParts(*character, *workshop);
    character->ParseColor();
    return *std::move(character);
}

Character CharacterDataManager::LoadPlayfabCharacter() {
    const std::optional<Character>& held = PlayFabManager::Instance()->Character;
    // The caller gets a copy, so edits reach the manager only through Save.
    return held ? *held : RobotWorkshop::Current().BuildDefaultCharacter();
}

}  // namespace fizzwick
