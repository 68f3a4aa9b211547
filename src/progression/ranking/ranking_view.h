#pragma once

#include <vector>

#include "engine/ui.h"
#include "progression/ranking/leaderboard_screen.h"

namespace fizzwick {

class Button;
class Label;
class RankDisplay;
class SeasonTimer;
class Toggle;

/// The ranked season's standings beside the player's tier, and the wins and knock-outs of all time. It opens on the
/// board that was chosen last.
class RankingView : public LeaderboardScreen, public CancelHandler {
public:
    /// Named as in the backend, in the order in which the bumpers page through them.
    enum class Statistic { RankingPoints, Wins, Kills };

    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override { firstShow_ = true; }
    void OnCancel(UiEvent& event) override;

    void RefreshLeaderboard();

private:
    struct ButtonStatisticPair {
        void Describe(Fields& fields);

        Ref<Toggle> toggle;
        Statistic statistic{};
    };

    void OnEnable() override;
    void Update() override;
    void OnPlayerAppended() override;
    void HighlightRankElement(RankElement& row) override;

    void ShowStatistic(Statistic statistic);
    void SwitchLeaderboardDisplayState() const;

    std::vector<ButtonStatisticPair> leaderboardButtons_;
    Ref<Button> backButton_;
    Ref<Label> headlineText_;
    Ref<Label> seasonText_;
    Ref<Label> allTimeText_;
    Ref<RankDisplay> rankDisplay_;
    Ref<Node> endOfSeasonRewards_;
    Ref<SeasonTimer> seasonTimer_;
    Statistic currentStatistic_ = Statistic::RankingPoints;
    /// Until the player's appended row was highlighted once.
    bool firstShow_ = true;
};

/// Sits on the main menu's button for the ranking screen.
class RankShower : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowRanking();
};

}  // namespace fizzwick
