#pragma once

// The catalog, the inventory and buying.

#include "services/protocol/backend/call.h"

namespace fizzwick::services {

/// By currency code, in the catalog's order: "GO" coins, "AU" cores, "TT" tournament tickets, "FC" free of charge.
/// A reward may also hold "DI" diamonds and "RP" ranking points, which go to a leaderboard.
using CurrencyAmounts = OrderedMap<int>;

std::optional<int> FindAmount(const CurrencyAmounts& amounts, std::string_view currency);

/// What comes with an item when it is granted.
struct CatalogItemBundle {
    std::vector<std::string> BundledItems;
    CurrencyAmounts BundledVirtualCurrencies;

    void Members(JsonMembers& member) {
        member("BundledItems", BundledItems);
        member("BundledVirtualCurrencies", BundledVirtualCurrencies);
    }
};

/// What an item yields when it is opened.
struct CatalogItemContainer {
    CurrencyAmounts VirtualCurrencyContents;
    std::vector<std::string> ResultTableContents;
    std::vector<std::string> ItemContents;

    void Members(JsonMembers& member) {
        member("VirtualCurrencyContents", VirtualCurrencyContents);
        member("ResultTableContents", ResultTableContents);
        member("ItemContents", ItemContents);
    }
};

struct CatalogItemConsumable {
    std::optional<int> UsageCount;
    /// Seconds until an instance expires.
    std::optional<int> UsagePeriod;

    void Members(JsonMembers& member) {
        member("UsageCount", UsageCount);
        member("UsagePeriod", UsagePeriod);
    }
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    /// The name of a picture, a colour or a robot part.
    std::string ItemImageUrl;
    /// Empty, or a JSON text.
    std::string CustomData;
    CurrencyAmounts VirtualCurrencyPrices;
    std::optional<CatalogItemBundle> Bundle;
    std::optional<CatalogItemContainer> Container;
    std::optional<CatalogItemConsumable> Consumable;

    bool HasTag(std::string_view tag) const;

    void Members(JsonMembers& member) {
        member.Required("ItemId", ItemId);
        member("ItemClass", ItemClass);
        member("DisplayName", DisplayName);
        member("Description", Description);
        member("Tags", Tags);
        member("ItemImageUrl", ItemImageUrl);
        member("CustomData", CustomData);
        member("VirtualCurrencyPrices", VirtualCurrencyPrices);
        member("Bundle", Bundle);
        member("Container", Container);
        member("Consumable", Consumable);
    }
};

struct CatalogResult {
    std::vector<CatalogItem> Catalog;

    void Members(JsonMembers& member) { member("Catalog", Catalog); }
};

struct GetCatalogItems {
    static constexpr std::string_view kName = "GetCatalogItems";
    using Result = CatalogResult;

    void Members(JsonMembers&) {}
};

struct DropTableNode {
    std::string ResultItemType = "ItemId";
    std::string ResultItem;
    int Weight = 0;
    float DropChance = 0;

    void Members(JsonMembers& member) {
        member("ResultItemType", ResultItemType);
        member("ResultItem", ResultItem);
        member("Weight", Weight);
        member("DropChance", DropChance);
    }
};

struct DropTable {
    std::string CatalogVersion = "Main";
    std::string TableId;
    std::vector<DropTableNode> Nodes;

    void Members(JsonMembers& member) {
        member("CatalogVersion", CatalogVersion);
        member("TableId", TableId);
        member("Nodes", Nodes);
    }
};

/// The result of "GetDropTableItems".
struct DropTableContainer {
    std::vector<DropTable> Tables;

    /// Each node's share of its table's weight; 0 in a table without any.
    void CalculateDropChances();

    void Members(JsonMembers& member) { member("Tables", Tables); }
};

struct ItemInstance {
    std::string ItemId;
    /// Later instances sort after earlier ones. Empty for what is granted but not kept, such as a bag of coins.
    std::string ItemInstanceId;
    std::string ItemClass;
    std::optional<UnixTime> PurchaseDate;
    std::optional<int> RemainingUses;
    std::optional<UnixTime> Expiration;
    /// What it was paid with, in the answer to ConfirmPurchase.
    std::string UnitCurrency;

    void Members(JsonMembers& member) {
        member.Required("ItemId", ItemId);
        member("ItemInstanceId", ItemInstanceId);
        member("ItemClass", ItemClass);
        member("PurchaseDate", PurchaseDate);
        member("RemainingUses", RemainingUses);
        member("Expiration", Expiration);
        member("UnitCurrency", UnitCurrency);
    }
};

struct UserInventoryResult {
    CurrencyAmounts VirtualCurrency;
    /// Oldest first, without what has expired.
    std::vector<ItemInstance> Inventory;

    void Members(JsonMembers& member) {
        member("VirtualCurrency", VirtualCurrency);
        member("Inventory", Inventory);
    }
};

struct GetUserInventory {
    static constexpr std::string_view kName = "GetUserInventory";
    using Result = UserInventoryResult;

    void Members(JsonMembers&) {}
};

struct GrantedItemsResult {
    /// A bundle comes before its contents.
    std::vector<ItemInstance> Items;

    void Members(JsonMembers& member) { member("Items", Items); }
};

struct UnlockContainerInstance {
    static constexpr std::string_view kName = "UnlockContainerInstance";
    using Result = GrantedItemsResult;

    std::string ContainerItemInstanceId;

    void Members(JsonMembers& member) { member.Required("ContainerItemInstanceId", ContainerItemInstanceId); }
};

struct ItemPurchaseRequest {
    std::string ItemId;
    int Quantity = 1;
    std::string Annotation;

    void Members(JsonMembers& member) {
        member.Required("ItemId", ItemId);
        member("Quantity", Quantity);
        member("Annotation", Annotation);
    }
};

struct OrderResult {
    std::string OrderId;

    void Members(JsonMembers& member) { member.Required("OrderId", OrderId); }
};

/// An order is for one piece of one item.
struct StartPurchase {
    static constexpr std::string_view kName = "StartPurchase";
    using Result = OrderResult;

    std::vector<ItemPurchaseRequest> Items;

    void Members(JsonMembers& member) { member.Required("Items", Items); }
};

/// Refused when the item cannot be had, or the player cannot afford it. The money moves only with the confirmation.
struct PayForPurchase {
    static constexpr std::string_view kName = "PayForPurchase";
    using Result = OrderResult;

    std::string OrderId;
    /// "Title" and the title id.
    std::string ProviderName;
    std::string Currency;

    void Members(JsonMembers& member) {
        member.Required("OrderId", OrderId);
        member.Required("ProviderName", ProviderName);
        member.Required("Currency", Currency);
    }
};

/// Confirming again gives the same answer and nothing more.
struct ConfirmPurchase {
    static constexpr std::string_view kName = "ConfirmPurchase";
    using Result = GrantedItemsResult;

    std::string OrderId;

    void Members(JsonMembers& member) { member.Required("OrderId", OrderId); }
};

}  // namespace fizzwick::services
