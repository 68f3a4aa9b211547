#include "progression/shop/shop_listing.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "base/sorting.h"
#include "base/text.h"

namespace fizzwick {
namespace {

using services::CatalogItem;

std::string OrderTag(const CatalogItem& bundle) {
    return bundle.Tags.size() > 1 ? bundle.Tags[1] : "";
}

}  // namespace

std::vector<CatalogItem> ListedBundles() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    std::vector<CatalogItem> bundles = backend.Bundles;
    std::erase_if(bundles, [&](const CatalogItem& bundle) {
        return !backend.IsItemUnaffectedOrPartOfCurrentShopRotation(bundle) ||
               (bundle.ItemId == kFreeLootBoxId && PelvaroManager::Instance()->Pelvaro);
    });
    return bundles;
}

std::vector<std::string> ShopCategories(const std::vector<CatalogItem>& bundles) {
    std::vector<std::string> categories;
    std::map<std::string, int> places;
    for (const CatalogItem& bundle : bundles) {
        if (bundle.Tags.empty()) continue;
        const int place = ParseNumber<int>(OrderTag(bundle)).value_or(0);
        if (places.try_emplace(bundle.Tags.front(), place).second) categories.push_back(bundle.Tags.front());
    }
    StableSortBy(categories, [&](const std::string& category) { return places.at(category); });
    return categories;
}

std::vector<CatalogItem> BundlesOfCategory(std::vector<CatalogItem> bundles, std::string_view category) {
    std::erase_if(bundles, [&](const CatalogItem& bundle) { return !bundle.HasTag(category); });
    StableSortBy(bundles, OrderTag);
    return bundles;
}

int FurtherWeeksInShop(const services::ShopRotationData& rotations, std::string_view itemId) {
    const auto hasItem = [&](int id) {
        const auto rotation = std::ranges::find(rotations.ShopRotations, id, &services::ShopRotation::Id);
        return rotation != rotations.ShopRotations.end() && std::ranges::count(rotation->Items, itemId) > 0;
    };
    int weeks = 0;
    while (hasItem(rotations.CurrentShopRotationIndex + weeks + 1)) ++weeks;
    return weeks;
}

std::optional<services::ItemInstance> FindOwnedPack(std::string_view itemId) {
    for (const services::ItemInstance& pack : PlayFabManager::Instance()->Inventory.OwnedPacks) {
        if (pack.ItemId == itemId) return pack;
    }
    return std::nullopt;
}

}  // namespace fizzwick
