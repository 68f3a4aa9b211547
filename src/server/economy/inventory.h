#pragma once

#include "server/backend/player.h"

namespace fizzwick::server {

/// A player's money and items.
class Inventory {
public:
    explicit Inventory(Player& player) : player_(player) {}

    int Balance(std::string_view currency) const;

    /// Diamonds and ranking points go to their leaderboards.
    void Credit(std::string_view currency, int amount);
    void Credit(const services::CurrencyAmounts& amounts);

    /// Both throw a Refusal when the player has too little.
    void ExpectFunds(std::string_view currency, int amount) const;
    void Charge(std::string_view currency, int amount);

    /// Oldest first, without those that have expired or have left the catalog.
    std::vector<services::ItemInstance> Items() const;

    /// With a `grace`, also counts instances that expired up to that many seconds ago.
    int Count(std::string_view itemId, int64_t grace = 0) const;

    /// Whether this is a part or a colour that the player already has.
    bool WouldDuplicate(std::string_view itemId) const;

    /// Grants an item and all that is bundled with it, except duplicates, and returns what was granted. A bundle is
    /// itself kept only if it is `Consumable`, which marks it as bought, for good or until it expires.
    std::vector<services::ItemInstance> Grant(std::string_view itemId);

    void Remove(const services::ItemInstance& instance);

private:
    services::ItemInstance Keep(const services::CatalogItem& item);

    Player& player_;
};

}  // namespace fizzwick::server
