#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace fizzwick {

class RankDisplay;

/// Opens the box that the player has earned with the rank of a season that has ended.
class SeasonRewardView : public SceneSingleton<SeasonRewardView> {
public:
    void Describe(Fields& fields) override;

    /// Whether such a box was waiting. If so, the loot screen is taking the main menu's place.
    bool CheckForSeasonReward() const;
    void DisplayLootContent(std::string_view rewardLootbox) const;

    static std::optional<std::string> FindRewardLootboxInInventory();
    /// 0, with an error, for an id that names no tier.
    static int GetRankFromLootbox(std::string_view rewardLootbox);

private:
    Ref<RankDisplay> rankDisplay_;
};

}  // namespace fizzwick
