#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/body_slots.h"
#include "services/protocol/backend/economy_requests.h"

namespace fizzwick {

/// What the player owns, sorted by what it is for.
struct PlayerInventory {
    PlayerInventory();
    PlayerInventory(const services::UserInventoryResult& owned, bool withEditorItems);

    bool Owns(std::string_view itemId) const;

    /// Twice the number of running boosts, or 1 without any.
    int GetXPBoostMultiplier() const;
    int GetSPBoostMultiplier() const;

    /// The earliest expiry among the boosts, unless an earlier one is set already.
    void SetClosestExpirationTimestamp();
    void RemoveBoostByClosestTimestamp();

    /// Has a list for every slot.
    std::map<BodySlots, std::vector<services::ItemInstance>> BodyParts;
    /// Bundles that were bought and are still in effect.
    std::vector<services::ItemInstance> OwnedPacks;
    std::vector<std::string> BotBaseColors;
    std::vector<std::string> BotEmissionColors;
    std::vector<std::string> UnlockedAbilities;
    /// Item ids by their expiry.
    std::map<services::UnixTime, std::string> Boosts;
    /// Item ids by their instance's id.
    std::map<std::string, std::string> Consumables;
    /// One for each instance, so with repeats.
    std::vector<std::string> AllOwnedItemsItemIds;
    int LootBoxCount = 0;
    int CurrencyCores = 0;
    int CurrencyGold = 0;
    int CurrencyTournamentTickets = 0;
    services::UnixTime ClosestExpirationTimestamp = 0;
};

constexpr std::string_view kLootBoxClass = "LootBox";

/// The developers' own items count as bundles for them alone.
bool IsBundleClass(std::string_view itemClass, bool withEditorItems);

}  // namespace fizzwick
