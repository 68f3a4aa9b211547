/*
 * Runs the three-board screen and the event board on top of LeaderboardScreen. The toggles decide
 * which board is shown: a click or a bumper turns one on, its change event reaches
 * SwitchLeaderboard, and that reloads the list. When the top list has arrived, the titles are set
 * and its first row is clicked.
 */
#include "progression/ranking/leaderboards_view.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/ranking/rank_element.h"

namespace fizzwick {
namespace {

struct BoardNames {
    const char* button;
    const char* statistic;
    const char* title;
};

// Indexed by Board, so the entries must keep the order of that enum.
constexpr std::array<BoardNames, 3> kBoards = {{
    {"winsSeasonButton", "WinsCurrentSeason", "Menu/Ranking/WinsSeasonLeaderboard"},
    {"killsButton", "Kills", "Menu/Ranking/KillsLeaderboard"},
    {"winsButton", "Wins", "Menu/Ranking/WinsLeaderboard"},
}};

}  // namespace

void LeaderboardsView::Describe(Fields& fields) {
    LeaderboardScreen::Describe(fields);
    for (int board = 0; board < BoardCount; ++board) fields.Required(kBoards[board].button, boardButtons_[board]);
    fields.Required("refreshLeaderboardButton", refreshLeaderboardButton_);
    fields.Required("currentLeaderboardNameDisplay", currentLeaderboardNameDisplay_);
    fields.Required("statName", statName_);
    fields.Required("playerSelectionColor", playerSelectionColor_);
}

void LeaderboardsView::OnEnable() {
    Listen(refreshLeaderboardButton_->onClick, &LeaderboardsView::RefreshLeaderboard);
    for (int board = 0; board < BoardCount; ++board) {
        Listen(boardButtons_[board]->onValueChanged, [this, board](bool isOn) {
            // The toggle that goes off reports a change too, and must not load its board.
            if (isOn && IsShown(Layer::Leaderboards)) SwitchLeaderboard(board);
        });
    }
}

void LeaderboardsView::onShow() {
    // Set before the toggle, so that its event finds the board unchanged and the list is loaded
    // once, by the call below.
    currentBoard_ = Kills;
    boardButtons_[Kills]->SetOn(true);
    RefreshLeaderboard();
}

void LeaderboardsView::Update() {
    if (!IsShown(Layer::Leaderboards)) return;
    // The ends do not wrap: on board 0 a step of -1 gives 0 again, and nothing happens.
    const int wanted = std::clamp(currentBoard_ + BumperStep(), 0, BoardCount - 1);
    if (wanted != currentBoard_) boardButtons_[wanted]->SetOn(true);
}

void LeaderboardsView::SwitchLeaderboard(int board) {
    if (std::exchange(currentBoard_, board) != board) RefreshLeaderboard();
}

void LeaderboardsView::RefreshLeaderboard() {
    // Empties the list at once, so the old board's rows do not stand there until the answer comes.
    ClearRows();
    UpdateLeaderboard(kBoards[currentBoard_].statistic, Counted::UntilAnswered);
}

void LeaderboardsView::OnTopListShown() {
    currentLeaderboardNameDisplay_->SetTerm(kBoards[currentBoard_].title);
    statName_->SetTerm(kBoards[currentBoard_].title);
    // The click highlights the first row and, where there is a rig, loads that player's robot.
    if (!rankingElements_.empty()) rankingElements_.front()->button->Click();
}

void LeaderboardsView::HighlightRankElement(RankElement& row) {
    for (const Ref<RankElement>& other : rankingElements_) {
        // The player's row keeps its own highlight colour, even when it is the one pressed. Other
        // rows fall back to the prefab's colour.
        if (other.Get() == playerElement_.Get()) continue;
        other->image->color = other.Get() == &row ? playerSelectionColor_ : rankingElementPrefab_->image->color;
    }
}

void EventRankView::onShow() {
    UpdateLeaderboard("Event", Counted::No);
}

// Colours the text and leaves the row's image alone, unlike the base.
void EventRankView::MarkPlayer(RankElement& row) const {
    row.SetTextColor(playerHighlightColor_);
}

}  // namespace fizzwick
