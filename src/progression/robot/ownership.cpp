/*
 * Answers ownership questions from the inventory and the catalog that PlayFabManager holds;
 * nothing is cached here, so each call sees their current state.
 */
#include "progression/robot/ownership.h"

#include "backend/play_fab_manager.h"

namespace fizzwick {
namespace {

const PlayerInventory& Inventory() {
    return PlayFabManager::Instance()->Inventory;
}

}  // namespace

bool OwnsPart(BodySlots slot, std::string_view id) {
    return std::ranges::count(Inventory().BodyParts.at(slot), id, &services::ItemInstance::ItemId) > 0;
}

bool OwnsAnyPart(BodySlots slot) {
    return !Inventory().BodyParts.at(slot).empty();
}

bool OwnsColor(const BotBaseColor& color) {
    // Colours are matched by id alone; the colour values play no part.
    return std::ranges::count(Inventory().BotBaseColors, color.id) > 0;
}

bool OwnsColor(const BotEmissionColor& color) {
    return std::ranges::count(Inventory().BotEmissionColors, color.id) > 0;
}

bool IsPremium(std::string_view id) {
    const services::CatalogItem* item = PlayFabManager::Instance()->GetItem(id);
    // An id that the catalog lacks counts as not premium; either tag is enough.
    return item && (item->HasTag("premium") || item->HasTag("season"));
}

}  // namespace fizzwick
