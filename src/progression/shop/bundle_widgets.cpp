/*
 * Fills the price plate and the list of contents for a catalog bundle. BundlePrice picks one
 * currency and reports through its return value whether it found a price; BundleContents rebuilds
 * its container on each call, with at most one entry for currency after those for the items.
 * Neither class remembers the bundle, so a changed one needs another Show.
 */
#include "progression/shop/bundle_widgets.h"

#include "backend/play_fab_manager.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/util/node_helpers.h"
#include "progression/shop/item_pictures.h"

namespace fizzwick {
namespace {

using services::CatalogItem;
using services::FindAmount;

Image& IconOf(Node& entry) {
    return *entry.Find("Mask/Icon")->Get<Image>();
}

Sprite SpecialItemIcon(const std::string& itemId) {
    // An unknown id yields an empty sprite, with which ShowPicture turns the image off.
    if (itemId == "TiltFiveMode") return Config::Instance()->FindShopImage(itemId);
    LogError("[ShopDetailView] Unhandled special item: {}", itemId);
    return {};
}

}  // namespace

void BundlePrice::Describe(Fields& fields) {
    fields.Required("priceIcon", priceIcon_);
    fields.Required("priceText", priceText_);
}

bool BundlePrice::Show(const CatalogItem& bundle, std::string_view screen, Accepted accepted) const {
    const std::optional<int> coins = FindAmount(bundle.VirtualCurrencyPrices, "GO");
    // Coins win: a bundle priced at 100 coins and 3 tickets shows 100. Tickets are looked up only
    // if there is no coin price and the caller accepts them.
    const std::optional<int> price =
        coins || accepted == Accepted::Coins ? coins : FindAmount(bundle.VirtualCurrencyPrices, "TT");
    if (!price) {
        LogError("[{}] Unhandled currency type", screen);
        ShowText("???");
        return false;
    }
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    // ShowText may have hidden the icon on this same plate, so it is switched on again.
    priceIcon_->SetActive(true);
    priceIcon_->SetSprite(coins ? sprites.GetSingleCoinSprite() : sprites.GetTournamentTicketSprite());
    priceText_->SetText(std::to_string(*price));
    return true;
}

void BundlePrice::ShowText(std::string text) const {
    priceIcon_->SetActive(false);
    priceText_->SetText(std::move(text));
}

void BundleContents::Describe(Fields& fields) {
    fields.Required("contentContainer", contentContainer_);
    fields.Required("contentPrefab", contentPrefab_);
    fields.Required("currencyContentPrefab", currencyContentPrefab_);
}

void BundleContents::Show(const CatalogItem& bundle) const {
    TransformExtensions::DestroyImmediateChildren(*contentContainer_);
    if (!bundle.Bundle) return;
    for (const std::string& itemId : bundle.Bundle->BundledItems) AddItem(itemId);
    AddCurrency(bundle);
}

void BundleContents::AddItem(const std::string& itemId) const {
    // The entry is created before the lookup, so an unknown item still takes a place, with the
    // prefab's own icon.
    Image& icon = IconOf(*Instantiate(contentPrefab_, *contentContainer_));
    const CatalogItem* item = PlayFabManager::Instance()->GetItem(itemId);
    if (!item) return LogError("item is null? {}", itemId);
    if (item->ItemClass.empty()) return LogError("ItemClass is null? {}", itemId);
    // The class decides the kind of picture: "Color" is tested first, then "special", and whatever
    // is left is looked up as a robot part.
    if (Contains(item->ItemClass, "Color")) return ShowSwatch(icon, itemId);
    ShowPicture(icon, Contains(item->ItemClass, "special") ? SpecialItemIcon(itemId) : PartIcon(itemId));
}

// There is one entry, so coins hide any cores.
void BundleContents::AddCurrency(const CatalogItem& bundle) const {
    const std::optional<int> coins = FindAmount(bundle.Bundle->BundledVirtualCurrencies, "GO");
    const std::optional<int> amount = coins ? coins : FindAmount(bundle.Bundle->BundledVirtualCurrencies, "AU");
    if (!amount) return;
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    Node& entry = *Instantiate(currencyContentPrefab_, *contentContainer_);
    entry.Find("Count")->Get<Label>()->SetText(std::to_string(*amount));
    ShowPicture(IconOf(entry), coins ? sprites.GetCoinSprite() : sprites.GetCoreSprite());
}

}  // namespace fizzwick
