#pragma once

#include <array>

#include "progression/ranking/leaderboard_screen.h"

namespace fizzwick {

class Button;
class Label;
class Toggle;

/// The leaderboards of knock-outs, wins and this season's wins. It always opens on the knock-outs.
class LeaderboardsView : public LeaderboardScreen {
public:
    void Describe(Fields& fields) override;
    void onShow() override;

    void RefreshLeaderboard();

private:
    /// From left to right.
    enum Board { WinsSeason, Kills, Wins, BoardCount };

    void OnEnable() override;
    void Update() override;
    void OnTopListShown() override;
    bool IsListed(const services::PlayerLeaderboardEntry&) const override { return true; }
    void HighlightRankElement(RankElement& row) override;

    void SwitchLeaderboard(int board);

    std::array<Ref<Toggle>, BoardCount> boardButtons_;
    Ref<Button> refreshLeaderboardButton_;
    Ref<Label> currentLeaderboardNameDisplay_;
    Ref<Label> statName_;
    Color playerSelectionColor_;
    int currentBoard_ = Kills;
};

/// The players with the most diamonds.
class EventRankView : public LeaderboardScreen {
public:
    void onShow() override;

private:
    void MarkPlayer(RankElement& row) const override;
};

}  // namespace fizzwick
