/*
 * Looks up currency amounts and item tags by exact, case-sensitive linear search, and turns drop
 * weights into chances.
 */
#include "services/protocol/backend/economy_requests.h"

#include <algorithm>

namespace fizzwick::services {

std::optional<int> FindAmount(const CurrencyAmounts& amounts, std::string_view currency) {
    for (const auto& [code, amount] : amounts) {
        if (code == currency) return amount;
    }
    return std::nullopt;
}

bool CatalogItem::HasTag(std::string_view tag) const {
    return std::ranges::find(Tags, tag) != Tags.end();
}

void DropTableContainer::CalculateDropChances() {
    for (DropTable& table : Tables) {
        float total = 0;
        for (const DropTableNode& node : table.Nodes) total += static_cast<float>(node.Weight);
        // A second pass, because the total must be complete before the first division: weights 1
        // and 3 give 0.25 and 0.75.
        for (DropTableNode& node : table.Nodes) {
            node.DropChance = total > 0 ? static_cast<float>(node.Weight) / total : 0;
        }
    }
}

}  // namespace fizzwick::services
