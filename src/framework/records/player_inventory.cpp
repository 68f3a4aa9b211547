#include "framework/records/player_inventory.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace fizzwick {
namespace {

using services::ItemInstance;

int Balance(const services::CurrencyAmounts& balances, std::string_view currency) {
    const std::optional<int> amount = services::FindAmount(balances, currency);
    if (!amount) LogError("[PLAYFAB] \"{}\" currency not found.", currency);
    return amount.value_or(0);
}

bool IsPackInEffect(const ItemInstance& item) {
    return item.PurchaseDate && !Contains(item.ItemId, "coin.bundle") && (item.RemainingUses || item.Expiration);
}

void FileBoost(PlayerInventory& inventory, const ItemInstance& boost) {
    if (!boost.Expiration) return;
    services::UnixTime key = *boost.Expiration;
    while (!inventory.Boosts.try_emplace(key, boost.ItemId).second) ++key;
}

void FileByClass(PlayerInventory& inventory, const ItemInstance& item, bool withEditorItems) {
    const std::string& itemClass = item.ItemClass;
    for (auto& [slot, parts] : inventory.BodyParts) {
        if (EqualsIgnoringCase(itemClass, EnumName(slot))) parts.push_back(item);
    }
    if (IsBundleClass(itemClass, withEditorItems)) {
        if (IsPackInEffect(item)) inventory.OwnedPacks.push_back(item);
    } else if (itemClass == "ability") {
        inventory.UnlockedAbilities.push_back(item.ItemId);
    } else if (itemClass == "boost") {
        FileBoost(inventory, item);
    } else if (itemClass == "consumable") {
        inventory.Consumables.emplace(item.ItemInstanceId, item.ItemId);
    } else if (itemClass == "baseColor") {
        inventory.BotBaseColors.push_back(item.ItemId);
    } else if (itemClass == "emissionColor") {
        inventory.BotEmissionColors.push_back(item.ItemId);
    } else if (itemClass == kLootBoxClass) {
        ++inventory.LootBoxCount;
    }
}

int CountBoosts(const PlayerInventory& inventory, std::string_view oneId, std::string_view otherId) {
    const auto counts = [&](const auto& boost) { return boost.second == oneId || boost.second == otherId; };
    return static_cast<int>(std::ranges::count_if(inventory.Boosts, counts));
}

int Multiplier(int boosts) {
    return std::max(2 * boosts, 1);
}

}  // namespace

bool IsBundleClass(std::string_view itemClass, bool withEditorItems) {
    return Contains(itemClass, "Bundle") || (withEditorItems && Contains(itemClass, "Editor"));
}

PlayerInventory::PlayerInventory() {
    for (const EnumMember& slot : EnumMembers<BodySlots>()) BodyParts.try_emplace(static_cast<BodySlots>(slot.value));
}

PlayerInventory::PlayerInventory(const services::UserInventoryResult& owned, bool withEditorItems) : PlayerInventory() {
    CurrencyGold = Balance(owned.VirtualCurrency, "GO");
    CurrencyCores = Balance(owned.VirtualCurrency, "AU");
    CurrencyTournamentTickets = Balance(owned.VirtualCurrency, "TT");
    for (const ItemInstance& item : owned.Inventory) {
        AllOwnedItemsItemIds.push_back(item.ItemId);
        FileByClass(*this, item, withEditorItems);
    }
    SetClosestExpirationTimestamp();
}

bool PlayerInventory::Owns(std::string_view itemId) const {
    return std::ranges::find(AllOwnedItemsItemIds, itemId) != AllOwnedItemsItemIds.end();
}

int PlayerInventory::GetXPBoostMultiplier() const {
    return Multiplier(CountBoosts(*this, "XP_Boost_01", "XP_Boost_02"));
}

int PlayerInventory::GetSPBoostMultiplier() const {
    const int boosts = CountBoosts(*this, "SP_Boost_02", "SP_Boost_03");
    for (int i = 0; i < boosts; ++i) LogInfo("SP: boost available");
    return Multiplier(boosts);
}

void PlayerInventory::SetClosestExpirationTimestamp() {
    if (Boosts.empty()) return;
    const services::UnixTime earliest = Boosts.begin()->first;
    if (ClosestExpirationTimestamp == 0 || earliest < ClosestExpirationTimestamp) ClosestExpirationTimestamp = earliest;
}

void PlayerInventory::RemoveBoostByClosestTimestamp() {
    Boosts.erase(std::exchange(ClosestExpirationTimestamp, 0));
}

}  // namespace fizzwick
