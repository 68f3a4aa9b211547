#pragma once

// What the shop lists, in which order, and for how long.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/protocol/backend/economy_requests.h"
#include "services/protocol/backend/title_data.h"

namespace fizzwick {

constexpr std::string_view kFreeLootBoxId = "freelootbox";

/// This week's, in the catalog's order.
std::vector<services::CatalogItem> ListedBundles();

/// A bundle's first tag is its category. The second tag of a category's first bundle, as a number, is its place.
std::vector<std::string> ShopCategories(const std::vector<services::CatalogItem>& bundles);

/// Those with that tag anywhere, ordered by their second tag as a text: "10" comes before "9".
std::vector<services::CatalogItem> BundlesOfCategory(std::vector<services::CatalogItem> bundles,
                                                     std::string_view category);

/// How many of the rotations right after the current one have the bundle too.
int FurtherWeeksInShop(const services::ShopRotationData& rotations, std::string_view itemId);

/// The player's instance of a bundle, while it counts as bought.
std::optional<services::ItemInstance> FindOwnedPack(std::string_view itemId);

}  // namespace fizzwick
