/*
 * Works out how far running boosts multiply a player's XP and SP, and grants the short boosts for
 * ads. Both multipliers count boost items in the inventory. An ad grants a timer item along with
 * its boost, and while that timer lasts the next ad of the same kind is refused.
 */
#include "server/economy/boosts.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "server/economy/inventory.h"

namespace fizzwick::server {
namespace {

int Multiplier(Player& player, std::string_view longBoost, std::string_view adBoost, int64_t grace) {
    const Inventory inventory(player);
    // One long boost and one ad boost give 2 * (1 + 1) = 4. Without any, the product is 0 and max
    // raises it to 1.
    return std::max(1, 2 * (inventory.Count(longBoost, grace) + inventory.Count(adBoost, grace)));
}

void GrantAdBoost(Player& player, std::string_view boost) {
    Inventory inventory(player);
    const std::string timer = fmt::format("{}{}", boost, kAdTimerSuffix);
    // Comes before both grants, so that a refused call gives nothing. The timer item's own
    // UsagePeriod sets the length of the wait.
    if (inventory.Count(timer) > 0) throw Refusal(ErrorCode::NotAllowed, "Come back later for another boost.");
    inventory.Grant(boost);
    inventory.Grant(timer);
}

}  // namespace

int XpMultiplier(Player& player, int64_t grace) {
    return Multiplier(player, "XP_Boost_01", kXpAdBoost, grace);
}

int SpMultiplier(Player& player) {
    return Multiplier(player, "SP_Boost_03", kSpAdBoost, 0);
}

void AddBoostRoutes(Routes& routes) {
    routes.AddFunction("GrantTemporaryXpBoost", [](Player& player) { GrantAdBoost(player, kXpAdBoost); });
    routes.AddFunction("GrantTemporarySpBoost", [](Player& player) { GrantAdBoost(player, kSpAdBoost); });
}

}  // namespace fizzwick::server
