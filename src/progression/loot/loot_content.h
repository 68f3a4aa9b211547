#pragma once

#include <string>
#include <vector>

#include "engine/render.h"

namespace fizzwick {

namespace services {
struct LootboxContent;
}

/// One card out of a loot box.
struct DropItem {
    /// A sum of some currency in words, or an item's id.
    std::string name;
    Sprite icon;
    int quantity = 1;
};

/// The currencies, then the drawn item, then the guaranteed ones. What cannot be shown is left out.
std::vector<DropItem> CompileLootContent(const services::LootboxContent& content);

}  // namespace fizzwick
