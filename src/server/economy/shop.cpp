/*
 * Sells catalog items in three calls that share one row of the orders table: Start writes the row,
 * Pay notes a currency in it, and Confirm charges, grants and stores the answer. Nothing is kept
 * in memory between the calls, so Pay and Confirm load the row again and judge the offer and the
 * price anew. How far an order has come is read from which of its columns are filled. The rest
 * reads the catalog and the inventory, and lets developers grant an item without an order.
 */
#include "server/economy/shop.h"

#include <algorithm>

#include "base/text.h"
#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/progression/levels.h"

namespace fizzwick::server {
namespace {

using namespace services;

// Start deletes the player's older orders beyond this many, and one that is gone can be neither
// paid for nor confirmed.
constexpr int kOrdersKeptPerPlayer = 50;

// With neither optional set the order is only started, with a currency it can be confirmed, and
// with an answer it is complete.
struct Order {
    std::string itemId;
    /// Set once it is paid for.
    std::optional<std::string> currency;
    /// Set once it is confirmed.
    std::optional<std::string> answer;
};

// The first two tests rule an item out, whatever the rotation says; after them, one reason to
// offer it is enough. Progress is loaded only when the tests before it have not settled the
// matter. Both ends of a level range count: an offer for levels 5 to 10 is open at 5 and at 10.
bool IsOnOffer(const Player& player, const CatalogItem& item) {
    if (item.VirtualCurrencyPrices.empty()) return false;
    if (Contains(item.ItemClass, "Editor") && !player.IsDeveloper()) return false;
    if (item.HasTag("unaffectedByShopRotation")) return true;
    if (std::ranges::count(player.content.ShopRotationAt(player.now).Items, item.ItemId)) return true;
    const int level = LoadProgress(player).CurrentLevel;
    return player.content.offers.ActiveState &&
           std::ranges::any_of(player.content.offers.SpecialOffers, [&](const SpecialOffer& offer) {
               return offer.BundleId == item.ItemId && offer.MinLevel <= level && level <= offer.MaxLevel;
           });
}

// False for anything but a bundle, and for a bundle that holds currency. One new item among three
// keeps a bundle on sale, while a bundle that lists no items at all counts as holding nothing new.
bool HoldsNothingNew(const Inventory& inventory, const CatalogItem& item) {
    return item.Bundle && item.Bundle->BundledVirtualCurrencies.empty() &&
           std::ranges::all_of(item.Bundle->BundledItems, [&](const auto& id) { return inventory.WouldDuplicate(id); });
}

/// Asked at every step, as anything may have happened since the step before.
const CatalogItem& ExpectAvailable(Player& player, std::string_view itemId) {
    const CatalogItem* item = player.content.FindItem(itemId);
    if (!item || !IsOnOffer(player, *item)) throw Refusal(ErrorCode::NotFound, "That is not on offer right now.");
    const Inventory inventory(player);
    if (inventory.Count(itemId) > 0 || HoldsNothingNew(inventory, *item)) {
        throw Refusal(ErrorCode::NotAllowed, "You already have that.");
    }
    return *item;
}

// The currency is the one the game named, so an item without a price in it is refused and not
// taken as free.
int PriceOf(const CatalogItem& item, std::string_view currency) {
    const std::optional<int> price = FindAmount(item.VirtualCurrencyPrices, currency);
    if (!price) throw Refusal(ErrorCode::NotAllowed, "That cannot be bought with this currency.");
    return *price;
}

Order LoadOrder(const Player& player, std::string_view orderId) {
    // Asking for the player as well makes another player's order look the same as one that does
    // not exist.
    const std::optional<Row> row = player.store.QueryOne(
        "SELECT item, currency, granted FROM orders WHERE id = ? AND player = ?", {orderId, player.id});
    if (!row) throw Refusal(ErrorCode::NotFound, "There is no such order.");
    return {row->Text(0), row->Optional<std::string>(1), row->Optional<std::string>(2)};
}

/// The game shows the player why paying failed, but not why starting did. So an order is taken for any known item.
OrderResult Start(Player& player, const StartPurchase& request) {
    if (request.Items.size() != 1 || request.Items.front().Quantity != 1) {
        throw Refusal(ErrorCode::InvalidParams, "An order is for one piece of one item.");
    }
    const std::string& itemId = request.Items.front().ItemId;
    if (!player.content.FindItem(itemId)) throw Refusal(ErrorCode::NotFound, "There is no such item.");
    const std::string orderId = RandomToken(12);
    player.store.Run("INSERT INTO orders (id, player, item, created) VALUES (?, ?, ?, ?)",
                     {orderId, player.id, itemId, player.now});
    // In SQLite a limit of -1 means no limit, so this selects everything after the newest 50. It
    // runs after the insert, so the new order is among those kept: with 53 rows, the three oldest
    // go.
    player.store.Run(
        "DELETE FROM orders WHERE rowid IN "
        "(SELECT rowid FROM orders WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {player.id, kOrdersKeptPerPlayer});
    return {orderId};
}

/// Takes nothing yet: a game that closes between this and the confirmation must not have paid for nothing.
OrderResult Pay(Player& player, const PayForPurchase& request) {
    if (request.ProviderName != "Title" + player.world.options.titleId) {
        throw Refusal(ErrorCode::InvalidParams, "There is no such way to pay.");
    }
    const Order order = LoadOrder(player, request.OrderId);
    // Only a complete order is refused. One that is paid for but not confirmed may be paid for
    // again, and the new currency replaces the old.
    if (order.answer) throw Refusal(ErrorCode::NotAllowed, "This order is already complete.");
    Inventory(player).ExpectFunds(request.Currency, PriceOf(ExpectAvailable(player, order.itemId), request.Currency));
    player.store.Run("UPDATE orders SET currency = ? WHERE id = ?", {request.Currency, request.OrderId});
    return {request.OrderId};
}

GrantedItemsResult Confirm(Player& player, const ConfirmPurchase& request) {
    const Order order = LoadOrder(player, request.OrderId);
    // A repeated confirmation gets the stored answer, so a game that lost the first reply can ask
    // again without a second charge.
    if (order.answer) return ReadJson<GrantedItemsResult>(*order.answer);
    if (!order.currency) throw Refusal(ErrorCode::NotAllowed, "This order has not been paid for.");

    Inventory inventory(player);
    // The price is that of this moment, not the one Pay saw. Offer and price are checked before
    // the charge, so a refusal there takes nothing.
    inventory.Charge(*order.currency, PriceOf(ExpectAvailable(player, order.itemId), *order.currency));
    GrantedItemsResult result{inventory.Grant(order.itemId)};
    // Filled in before the result is stored, so that a repeated confirmation reads the same as the
    // first.
    for (ItemInstance& instance : result.Items) instance.UnitCurrency = *order.currency;
    player.store.Run("UPDATE orders SET granted = ? WHERE id = ?", {WriteJson(result), request.OrderId});
    return result;
}

CatalogResult ReadCatalog(Player& player, const GetCatalogItems&) {
    return {player.content.catalog};
}

UserInventoryResult ReadInventory(Player& player, const GetUserInventory&) {
    const Inventory inventory(player);
    UserInventoryResult result{.Inventory = inventory.Items()};
    // Each of the three currencies is listed, even at a balance of zero.
    for (const std::string_view currency : {kCoins, kCores, kTickets}) {
        result.VirtualCurrency.emplace_back(currency, inventory.Balance(currency));
    }
    return result;
}

// Asks only that the catalog knows the item; price, offer and what the player already holds are
// not looked at here.
void GrantAnyItem(CloudCall& call) {
    const auto itemId = call.Argument<std::string>("itemID");
    if (!call.player.content.FindItem(itemId)) throw Refusal(ErrorCode::NotFound, "There is no such item.");
    Inventory(call.player).Grant(itemId);
}

}  // namespace

void AddShopRoutes(Routes& routes) {
    routes.Add(ReadCatalog);
    routes.Add(ReadInventory);
    routes.Add(Start);
    routes.Add(Pay);
    routes.Add(Confirm);
    routes.AddDeveloperFunction("AddItemToPlayerInventory", GrantAnyItem);
}

}  // namespace fizzwick::server
