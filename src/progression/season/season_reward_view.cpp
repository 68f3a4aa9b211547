/*
 * Looks for a ranked loot box in the player's inventory and, if there is one, opens the loot
 * screen for it. CheckForSeasonReward does both and tells the caller whether a box was found.
 */
#include "progression/season/season_reward_view.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/loot/loot_view.h"
#include "progression/ranking/rank_display.h"

namespace fizzwick {

void SeasonRewardView::Describe(Fields& fields) {
    fields.Required("rankDisplay", rankDisplay_);
}

bool SeasonRewardView::CheckForSeasonReward() const {
    const std::optional<std::string> box = FindRewardLootboxInInventory();
    if (box) DisplayLootContent(*box);
    return box.has_value();
}

std::optional<std::string> SeasonRewardView::FindRewardLootboxInInventory() {
    // With several such boxes, the first in the inventory's order is used.
    for (const std::string& itemId : PlayFabManager::Instance()->Inventory.AllOwnedItemsItemIds) {
        if (Contains(itemId, "RankLootBox")) return itemId;
    }
    return std::nullopt;
}

void SeasonRewardView::DisplayLootContent(std::string_view rewardLootbox) const {
    UIManager::Instance()->Switch(GameEnvironment::LootBox);
    rankDisplay_->RefreshDisplay(GetRankFromLootbox(rewardLootbox));
    // Set before the layer is shown, so that LootView already has it when it opens.
    GetView<LootView>(Layer::LootView)->isSeasonReward = true;
    ShowLayer(Layer::LootView);
    HideLayer(Layer::Main);
}

int SeasonRewardView::GetRankFromLootbox(std::string_view rewardLootbox) {
    int rank = 0;
    for (const std::string_view tier : {"Bronze", "Silver", "Gold"}) {
        // An id with "Silver" fails at rank 1 and matches at rank 2, so the order of the names
        // sets the rank. 0 is returned only when no tier matches.
        ++rank;
        if (Contains(rewardLootbox, tier)) return rank;
    }
    LogError(
        "Lootbox content is not handled in ranked reward View! Please add another statement to check for your rank for "
        "{}",
        rewardLootbox);
    return 0;
}

}  // namespace fizzwick
