/*
 * Declares three nested levels: the bracket loads a phase and fills a list of columns, a column
 * gathers its round's matches, and a card draws the line towards the next round. Columns and cards
 * are given ids, not records, and look the records up when they are initialized or refreshed.
 */
#pragma once

// An elimination phase as columns of matches, spaced so that each sits between the two that feed it.

#include "tournaments/hub/phases.h"
#include "tournaments/matches/match_row.h"

namespace fizzwick {

class Widget;

class GUITournamentBracketMatchListItem : public GUITournamentMatchListItem {
public:
    void Describe(Fields& fields) override;
    float Height() const;

private:
    void Bind(const Tournament& tournament, const TournamentPhase& phase, const TournamentMatch& match) override;
    void OnRefreshItem(const Item& item) override;
    void SetMatchConnectorHeight(const TournamentPhase& phase, const TournamentMatch& match) const;

    Ref<Widget> matchConnectorRect_;
    Ref<Widget> matchConnectorLineRect_;
    Ref<Widget> matchListItemRect_;
    // Length of a connector that crosses no other column; longer ones are computed from it.
    float matchConnectorRectLineBaseWidth_ = 0;
};

using GUITournamentBracketMatchList = GUIGroupListController<GUITournamentBracketMatchListItem>;

/// One round's column.
class GUITournamentBracketRoundListItem : public GUIGroupListItemController<TournamentRoundItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;
    void OnRefreshItem(const Item& item) override;

    // Smallest and largest MatchId in the column, found on initializing and read for the padding
    // on refreshing; meaningless while the column is empty.
    int minRoundMatchId_ = 0;
    int maxRoundMatchId_ = 0;
    Ref<GUITournamentBracketMatchList> tournamentMatchList_;
    Ref<Widget> verticalLayoutGroup_;
};

using GUITournamentBracketRoundList = GUIGroupListController<GUITournamentBracketRoundListItem>;

class GUITournamentBracket : public Component {
public:
    void Describe(Fields& fields) override;
    void OpenBracket(const TournamentPtr& tournament, int phaseId);
    void CloseBracket();

private:
    void OnDisable() override;
    Routine Load(TournamentPtr tournament, int phaseId);

    Ref<GUITournamentBracketRoundList> tournamentRoundList_;
    Ref<Node> bracketContainer_;
    LoadingState loading_;
};

}  // namespace fizzwick
