/*
 * Keeps a player's money and items in the tables `balances` and `items`, and takes what an item is
 * from the catalog. Grant is the way in for items: it skips duplicates, credits a bundle's
 * currencies, calls itself for the bundle's contents and stores single items through Keep. A
 * stored row holds only the item's id and its times, and Describe joins it with the catalog entry.
 * Expired rows stay for a while, so queries must filter by `expires` themselves.
 */
#include "server/economy/inventory.h"

#include <algorithm>

#include "base/text.h"
#include "server/progression/leaderboards.h"

namespace fizzwick::server {
namespace {

using namespace services;

// Fits in an int, which is what Balance returns.
constexpr int kMaxBalance = 1'000'000'000;
// Count can honour a grace only while the expired row still exists, so a grace longer than this
// hour could miss boosts that Keep has deleted.
constexpr int64_t kKeepExpiredSeconds = 60 * 60;

std::string_view NameOf(std::string_view currency) {
    if (currency == kCoins) return "coins";
    return currency == kCores ? "cores" : "tournament tickets";
}

// The serial is padded to 16 digits, so row 42 becomes "0000000000000042", and Remove parses it
// back. RemainingUses is the catalog's figure, as the row stores no count.
ItemInstance Describe(const CatalogItem& item, int64_t serial, UnixTime granted, std::optional<UnixTime> expires) {
    return {.ItemId = item.ItemId,
            .ItemInstanceId = fmt::format("{:016}", serial),
            .ItemClass = item.ItemClass,
            .PurchaseDate = granted,
            .RemainingUses = item.Consumable ? item.Consumable->UsageCount : std::nullopt,
            .Expiration = expires};
}

}  // namespace

int Inventory::Balance(std::string_view currency) const {
    const std::optional<Row> row =
        player_.store.QueryOne("SELECT amount FROM balances WHERE player = ? AND currency = ?", {player_.id, currency});
    // A player who was never credited with a currency has no row for it, which counts as 0.
    return row ? row->Int(0) : 0;
}

void Inventory::Credit(std::string_view currency, int amount) {
    if (currency == kDiamonds) {
        AddToStatistic(player_, Statistic::Event, amount);
    } else if (currency == kRankingPointsCurrency) {
        AddToStatistic(player_, Statistic::RankingPoints, amount);
    } else {
        player_.store.Run(
            "INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = min(amount + ?3, ?4)",
            {player_.id, currency, amount, kMaxBalance});
    }
}

void Inventory::Credit(const CurrencyAmounts& amounts) {
    for (const auto& [currency, amount] : amounts) Credit(currency, amount);
}

void Inventory::ExpectFunds(std::string_view currency, int amount) const {
    if (currency == kFreeOfCharge || Balance(currency) >= amount) return;
    throw Refusal(ErrorCode::InsufficientFunds, "You do not have enough {}.", NameOf(currency));
}

void Inventory::Charge(std::string_view currency, int amount) {
    // Throws before the update, so a refused charge leaves the balance as it was.
    ExpectFunds(currency, amount);
    player_.store.Run("UPDATE balances SET amount = amount - ? WHERE player = ? AND currency = ?",
                      {amount, player_.id, currency});
}

std::vector<ItemInstance> Inventory::Items() const {
    std::vector<ItemInstance> items;
    for (const Row& row : player_.store.Query("SELECT id, item, granted, expires FROM items "
                                              "WHERE player = ? AND (expires IS NULL OR expires > ?) ORDER BY id",
                                              {player_.id, player_.now})) {
        // An item that has left the catalog is skipped but its row stays, so it shows again if the
        // catalog lists it again.
        if (const CatalogItem* item = player_.content.FindItem(row.Text(1))) {
            items.push_back(Describe(*item, row.Integer(0), row.Integer(2), row.Optional<int64_t>(3)));
        }
    }
    return items;
}

int Inventory::Count(std::string_view itemId, int64_t grace) const {
    // With `expires` at 1000 and the time at 1030, a grace of 60 compares 1000 > 970 and counts
    // the item; without a grace it is gone. A count query gives a row even when nothing matches,
    // so the result needs no check.
    return player_.store
        .QueryOne("SELECT count(*) FROM items WHERE player = ? AND item = ? AND (expires IS NULL OR expires > ?)",
                  {player_.id, itemId, player_.now - grace})
        ->Int(0);
}

bool Inventory::WouldDuplicate(std::string_view itemId) const {
    // Throws for an id that the catalog does not have. The database is asked only about cosmetic
    // items.
    return IsCosmetic(player_.content.Item(itemId)) && Count(itemId) > 0;
}

std::vector<ItemInstance> Inventory::Grant(std::string_view itemId) {
    if (WouldDuplicate(itemId)) return {};
    const CatalogItem& item = player_.content.Item(itemId);
    if (!item.Bundle) return {Keep(item)};

    // The bundle itself comes first in the result. If it is not Consumable, nothing is stored for
    // it, and its entry has no instance id.
    std::vector granted{item.Consumable ? Keep(item)
                                        : ItemInstance{.ItemId = item.ItemId, .ItemClass = item.ItemClass}};
    Credit(item.Bundle->BundledVirtualCurrencies);
    for (const std::string& contentId : item.Bundle->BundledItems) {
        // Each content is stored before the next is looked at, so a part that is named twice in a
        // bundle is granted once. The recursion ends because the content check limits how deep
        // bundles nest.
        std::ranges::move(Grant(contentId), std::back_inserter(granted));
    }
    return granted;
}

void Inventory::Remove(const ItemInstance& instance) {
    // The player is part of the condition, so an id that belongs to someone else deletes nothing.
    player_.store.Run("DELETE FROM items WHERE id = ? AND player = ?",
                      {ParseNumber<int64_t>(instance.ItemInstanceId), player_.id});
}

ItemInstance Inventory::Keep(const CatalogItem& item) {
    // Clears the player's long-expired rows of any item whenever something new is stored, so they
    // do not pile up.
    player_.store.Run("DELETE FROM items WHERE player = ? AND expires < ?",
                      {player_.id, player_.now - kKeepExpiredSeconds});
    std::optional<UnixTime> expires;
    // Without a UsagePeriod `expires` stays null, and the queries take that as lasting for good.
    if (item.Consumable && item.Consumable->UsagePeriod) expires = player_.now + *item.Consumable->UsagePeriod;
    const Row row = *player_.store.QueryOne("INSERT INTO items VALUES (NULL, ?, ?, ?, ?) RETURNING id",
                                            {player_.id, item.ItemId, player_.now, expires});
    return Describe(item, row.Integer(0), player_.now, expires);
}

}  // namespace fizzwick::server
