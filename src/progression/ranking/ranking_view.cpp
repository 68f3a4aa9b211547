/*
 * Runs the ranking screen, in which one of three statistics is chosen by toggle or bumper. Each
 * choice ends in ShowStatistic, which stores it, sets the headline, reloads the board and shows or
 * hides the parts that belong to the ranked season. The stored choice outlives hiding, while the
 * first highlight is armed again each time the screen hides. A small component for the main menu
 * opens the screen.
 */
#include "progression/ranking/ranking_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "progression/ranking/rank_display.h"
#include "progression/ranking/rank_element.h"
#include "progression/season/season_texts.h"

namespace fizzwick {
namespace {

/// By statistic.
constexpr std::array kHeadlines = {"Menu/Ranking/PointsText", "Menu/Ranking/WinsLeaderboard",
                                   "Menu/Ranking/KillsLeaderboard"};

}  // namespace

void RankingView::ButtonStatisticPair::Describe(Fields& fields) {
    fields.Required("toggle", toggle);
    fields.Required("statistic", statistic);
}

void RankingView::Describe(Fields& fields) {
    LeaderboardScreen::Describe(fields);
    fields.Required("LeaderboardButtons", leaderboardButtons_);
    fields.Optional("statisticName", currentStatistic_);
    fields.Required("backButton", backButton_);
    fields.Required("headlineText", headlineText_);
    fields.Required("seasonText", seasonText_);
    fields.Required("allTimeText", allTimeText_);
    fields.Required("rankDisplay", rankDisplay_);
    fields.Required("EndOfSeasonRewards", endOfSeasonRewards_);
    fields.Required("seasonTimer", seasonTimer_);
    fields.Action("RefreshLeaderboard", &RankingView::RefreshLeaderboard);
}

void RankingView::OnEnable() {
    for (const ButtonStatisticPair& pair : leaderboardButtons_) {
        // Set silently and before listening, as onShow loads the board itself.
        pair.toggle->SetOnSilently(pair.statistic == currentStatistic_);
        Listen(pair.toggle->onValueChanged, [this, statistic = pair.statistic](bool isOn) {
            // The toggle that goes off reports a change too; only the one that goes on may load a
            // board.
            if (isOn) ShowStatistic(statistic);
        });
    }
}

void RankingView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenRankingEvent());
    seasonText_->SetText(CurrentSeasonName());
    seasonTimer_->SetEndsInText(PlayFabManager::Instance()->Data.RankedSeasonConfig.rankedEndingTimestamp);
    ShowStatistic(currentStatistic_);
}

void RankingView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

void RankingView::Update() {
    const int step = IsShown(Layer::Rank) ? BumperStep() : 0;
    if (step == 0) return;
    // From Wins (1), a step of 1 gives 2 and so Kills. From Kills it gives 3, which no pair has,
    // so paging stops at the ends and does not wrap around.
    const int wanted = static_cast<int>(currentStatistic_) + step;
    for (const ButtonStatisticPair& pair : leaderboardButtons_) {
        // Goes through the toggle, so that the marked button and the board stay in step.
        if (static_cast<int>(pair.statistic) == wanted) pair.toggle->SetOn(true);
    }
}

void RankingView::ShowStatistic(Statistic statistic) {
    currentStatistic_ = statistic;
    // The headlines are indexed by the enum's value, so both must keep the same order. A statistic
    // without a headline makes at() throw.
    headlineText_->SetTerm(kHeadlines.at(static_cast<size_t>(statistic)));
    RefreshLeaderboard();
    SwitchLeaderboardDisplayState();
}

void RankingView::RefreshLeaderboard() {
    // The enumerator's name is itself the key of the board, so renaming one changes what is
    // requested.
    UpdateLeaderboard(EnumName(currentStatistic_), Counted::UntilAnswered);
}

void RankingView::SwitchLeaderboardDisplayState() const {
    const bool ranked = currentStatistic_ == Statistic::RankingPoints;
    rankDisplay_->setActive(ranked);
    // The player's points are requested only for the ranked board; the other two hide the season's
    // parts and show the all-time text.
    if (ranked) rankDisplay_->RefreshDisplay();
    endOfSeasonRewards_->SetActive(ranked);
    seasonText_->SetActive(ranked);
    seasonTimer_->SetActive(ranked);
    allTimeText_->SetActive(!ranked);
}

void RankingView::OnPlayerAppended() {
    // The flag is cleared as it is read, so only the first row appended in a showing is
    // highlighted here, and later ones leave the colours alone.
    if (std::exchange(firstShow_, false)) HighlightRankElement(*rankingElements_.back());
}

void RankingView::HighlightRankElement(RankElement& row) {
    // All rows are reset before one is coloured. The highlighted row can be in this list itself,
    // so the other order would wipe out its highlight.
    for (const Ref<RankElement>& other : rankingElements_) other->SetTextColor(rankingElementPrefab_->name->color);
    row.SetTextColor(playerHighlightColor_);
}

void RankShower::Describe(Fields& fields) {
    fields.Action("ShowRanking", &RankShower::ShowRanking);
}

void RankShower::ShowRanking() {
    PlayFabManager::Instance()->CheckForRankUpTag("RankUp", {this, [](bool hasTag) { LogInfo("object: {}", hasTag); }});
    ShowLayer(Layer::Rank);
    HideLayer(Layer::Main);
    UIManager::Instance()->Switch(GameEnvironment::Ranking);
}

}  // namespace fizzwick
