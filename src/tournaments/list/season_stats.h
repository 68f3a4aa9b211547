/*
 * Declares the season statistics screen and the rows of its winnings list; each time the screen is
 * enabled it loads the profile and then binds it.
 */
#pragma once

#include "tournaments/kit/group_list.h"
#include "tournaments/kit/screens.h"

namespace fizzwick {

class Label;

class GUITournamentSeasonWinningsListItem : public GUIGroupListItemController<services::UserSeasonProfile::PrizeItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;

    Ref<Label> itemTitle_;
    Ref<Label> itemId_;
    Ref<Label> itemAmount_;
};

using GUITournamentSeasonWinningsList = GUIGroupListController<GUITournamentSeasonWinningsListItem>;

/// What the player has played and won in this season's tournaments.
class GUITournamentSeasonStatsScreen : public GUIScreen {
public:
    void Describe(Fields& fields) override;
    // Can be called without Load: it reads whatever profile the client holds, and changes nothing
    // if there is none.
    void BindData();

private:
    void OnEnable() override { StartRoutine(Load()); }
    Routine Load();

    LoadingState loading_;
    Ref<Label> statTournamentsPlayed_;
    Ref<Label> statTournamentsWon_;
    Ref<Label> statGameSessionPlayed_;
    Ref<GUITournamentSeasonWinningsList> seasonWinningsList_;
};

}  // namespace fizzwick
