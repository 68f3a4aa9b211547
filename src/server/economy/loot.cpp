/*
 * Opens containers and loot boxes and tells the game what drop tables hold. OpenContainer takes
 * the exact instance that was asked for, while OpenLootBox lets ChooseBox pick one by name; both
 * then go through Open, which uses up the box, credits its currencies and grants its items. The
 * draws depend on what the player has at that moment, so the order of grants matters. The code
 * counts on FindContentFaults for boxes with a table, tables that exist and tables that cannot run
 * dry.
 */
#include "server/economy/loot.h"

#include <algorithm>

#include "base/text.h"
#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/progression/leaderboards.h"
#include "server/progression/seasons.h"

namespace fizzwick::server {
namespace {

using namespace services;

struct Opened {
    /// The draws from the drop tables, then the fixed contents.
    std::vector<std::string> itemIds;
    // Can be longer or shorter than `itemIds`: a bundle adds an entry for each of its contents, a
    // duplicate adds none.
    std::vector<ItemInstance> granted;
};

/// Never a part or a colour that the player has.
const std::string& DrawItem(Player& player, const DropTable& table) {
    std::vector<double> weights;
    weights.reserve(table.Nodes.size());
    for (const DropTableNode& node : table.Nodes) {
        // A duplicate gets weight 0 and is not left out, because the drawn index is used on Nodes
        // and the two lists must line up. Weights 5, 3, 2 become 0, 3, 2 for a player who has the
        // first part.
        weights.push_back(Inventory(player).WouldDuplicate(node.ResultItem) ? 0 : node.Weight);
    }
    return table.Nodes[player.world.Draw(weights)].ResultItem;
}

Opened Open(Player& player, const ItemInstance& instance, const CatalogItemContainer& container) {
    // Comes before the credit, since a box can hold diamonds and ranking points, which go to the
    // player's statistics.
    EnterCurrentSeason(player);
    Inventory inventory(player);
    inventory.Remove(instance);
    inventory.Credit(container.VirtualCurrencyContents);
    Opened opened;
    const auto grant = [&](const std::string& itemId) {
        opened.itemIds.push_back(itemId);
        std::ranges::move(inventory.Grant(itemId), std::back_inserter(opened.granted));
    };
    for (const std::string& tableId : container.ResultTableContents) {
        // Each draw is granted before the next one, so two draws from the same table cannot give
        // the same part twice.
        grant(DrawItem(player, *player.content.FindDropTable(tableId)));
    }
    std::ranges::for_each(container.ItemContents, grant);
    return opened;
}

GrantedItemsResult OpenContainer(Player& player, const UnlockContainerInstance& request) {
    for (const ItemInstance& instance : Inventory(player).Items()) {
        // Only the player's own unexpired items are searched. An unknown id and an item that is no
        // container end in the same refusal.
        if (instance.ItemInstanceId != request.ContainerItemInstanceId) continue;
        const std::optional<CatalogItemContainer>& container = player.content.Item(instance.ItemId).Container;
        if (container) return {Open(player, instance, *container).granted};
    }
    throw Refusal(ErrorCode::NotFound, "You have no such item to open.");
}

/// The oldest that fits. A season's box waits for its own screen while there is any other.
ItemInstance ChooseBox(Player& player, std::string_view nameContains) {
    std::vector<ItemInstance> boxes = Inventory(player).Items();
    std::erase_if(boxes, [&](const ItemInstance& item) {
        return item.ItemClass != "LootBox" || !Contains(item.ItemId, nameContains);
    });
    if (boxes.empty()) throw Refusal(ErrorCode::NotFound, "You have no loot box to open.");
    const auto isSeasons = [&](const ItemInstance& box) {
        return std::ranges::count(player.content.season.rankBoxes, box.ItemId);
    };
    // The key is 0 for an ordinary box and above 0 for a season's box, and min_element returns the
    // first of equals. As Items is sorted oldest first, a season box followed by two ordinary ones
    // gives the older ordinary one.
    return *std::ranges::min_element(boxes, {}, isSeasons);
}

LootboxContent OpenLootBox(CloudCall& call) {
    Player& player = call.player;
    const ItemInstance box = ChooseBox(player, call.Argument<std::string>("nameContains"));
    const CatalogItemContainer& container = *player.content.Item(box.ItemId).Container;
    // Read before the box is opened, because ranking points inside it can raise the tier.
    const int tierBefore = RankTier(player);
    const std::vector<std::string> itemIds = Open(player, box, container).itemIds;

    // Draws come first in `itemIds`, and a loot box has at least one table, so front() is a drawn
    // item. A box with one table and two fixed items shows the draw as Item and the other two as
    // guaranteed.
    LootboxContent content{.Item = itemIds.front(),
                           .guaranteed = {itemIds.begin() + 1, itemIds.end()},
                           .DidRankUp = RankTier(player) > tierBefore};
    for (const auto& [currency, amount] : container.VirtualCurrencyContents) {
        content.VirtualCurrencyNames.push_back(currency);
        content.VirtualCurrencyAmounts.push_back(amount);
    }
    return content;
}

std::string ReadDropTables(CloudCall& call) {
    const auto wanted = call.EncodedArgument<std::vector<std::string>>("TableIds");
    DropTableContainer result{call.player.content.dropTables};
    // Works on a copy, as the content is shared and stays fixed. Unknown ids are passed over
    // without an error, and the tables keep the content's order and not that of the request.
    std::erase_if(result.Tables, [&](const DropTable& table) { return !std::ranges::count(wanted, table.TableId); });
    return WriteJson(result);
}

}  // namespace

void AddLootRoutes(Routes& routes) {
    routes.Add(OpenContainer);
    routes.AddFunction("OpenLootBox", OpenLootBox);
    routes.AddFunction("GetDropTableItems", ReadDropTables);
}

}  // namespace fizzwick::server
