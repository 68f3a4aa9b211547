/*
 * Turns the backend's answer for an opened loot box into the list of cards to deal.
 * CompileLootContent sends sums of money to AddCurrency and item ids to AddItem, which looks up
 * the catalogue and picks a sprite by item class. Both append to the same list, so the order of
 * the calls is the order of the cards.
 */
#include "progression/loot/loot_content.h"

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"
#include "framework/records/body_slots.h"
#include "progression/loot/loot_view.h"

namespace fizzwick {
namespace {

struct Currency {
    std::string_view code;
    /// Its term, which has an "s" more for the plural.
    std::string_view term;
    SpriteKeys icon;
};

// A code missing here is logged and gets no card, so a new currency needs a row as well as both
// its terms.
constexpr Currency kCurrencies[] = {
    {"AU", "Core", SpriteKeys::Core},           {"GO", "Coin", SpriteKeys::Coin},
    {"NC", "NCoin", SpriteKeys::NCoin},         {"TT", "Ticket", SpriteKeys::TournamentTicket},
    {"RP", "RankingPoint", SpriteKeys::RpIcon}, {"DI", "Diamond", SpriteKeys::Diamonds},
};

void AddCurrency(std::vector<DropItem>& cards, std::string_view code, int amount) {
    // Each platform accepts one of the two coins: "GO" is refused on Switch and "NC" everywhere
    // else, although both have a row.
    const std::string_view foreignCoin = Host::Current().GetPlatform() == Platform::Switch ? "GO" : "NC";
    const auto currency = std::ranges::find(kCurrencies, code, &Currency::code);
    if (currency == std::end(kCurrencies) || code == foreignCoin) {
        return LogError("[LootView] Unknown currency type {}", code);
    }
    // An amount of 1 gives "Menu/LootView/Coin" and 5 gives "Menu/LootView/Coins". Zero takes the
    // singular.
    const std::string term = fmt::format("Menu/LootView/{}{}", currency->term, amount > 1 ? "s" : "");
    cards.push_back(
        {Translate(term, amount), SpriteCollectionDatabase::Instance()->GetCommonSpriteByKey(currency->icon), amount});
}

bool IsSlotName(std::string_view name) {
    return std::ranges::any_of(EnumMembers<BodySlots>(),
                               [name](const EnumMember& slot) { return EqualsIgnoringCase(slot.name, name); });
}

void AddItem(std::vector<DropItem>& cards, const std::string& id) {
    const services::CatalogItem* item = PlayFabManager::Instance()->GetItem(id);
    // An id without a catalogue entry or class is passed over without a log line.
    if (!item || item->ItemClass.empty()) return;

    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    const std::string kind = ToLower(item->ItemClass);
    if (kind == "currency") {
        if (!item->Bundle) return;
        // One item can yield several cards, one for each currency in its bundle.
        for (const auto& [code, amount] : item->Bundle->BundledVirtualCurrencies) AddCurrency(cards, code, amount);
    } else if (kind == "lootbox") {
        cards.push_back({id, sprites.GetLootBoxSprite()});
    } else if (kind == "boost") {
        cards.push_back({id, SpriteCollectionHelper::GetBoostByName(id)});
    } else if (Contains(kind, "color")) {
        cards.push_back({id, sprites.GetGenericColorSprite()});
    } else if (IsSlotName(kind)) {
        // Reached when the class is the name of a body slot. The class was lowered above, hence
        // the comparison ignoring case.
        cards.push_back({id, LootView::FindSpriteOfBodyPart(id)});
    } else {
        LogError("[LootView] Unknown item class (ToLower): {} || itemId: {}", kind, id);
    }
}

}  // namespace

std::vector<DropItem> CompileLootContent(const services::LootboxContent& content) {
    std::vector<DropItem> cards;
    // Names and amounts are parallel lists. The shorter one sets the count, so three names with
    // two amounts give two sums and no read past the end.
    const size_t sums = std::min(content.VirtualCurrencyNames.size(), content.VirtualCurrencyAmounts.size());
    for (size_t i = 0; i < sums; ++i) {
        AddCurrency(cards, content.VirtualCurrencyNames[i], content.VirtualCurrencyAmounts[i]);
    }
    AddItem(cards, content.Item);
    for (const std::string& id : content.guaranteed) AddItem(cards, id);
    return cards;
}

}  // namespace fizzwick
