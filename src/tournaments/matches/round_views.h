#pragma once

// The phases that have no bracket: a row of round buttons over the chosen round's matches.

#include "tournaments/kit/screens.h"
#include "tournaments/matches/match_row.h"

namespace fizzwick {

struct TournamentRoundButtonItem {
    int roundId = 0;
    bool isSelected = false;
    bool isLastRound = false;
};

class GUITournamentRoundButtonListItem : public GUIGroupListItemController<TournamentRoundButtonItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;

    Ref<Label> buttonText_;
    Color normalColor_;
    Color selectedColor_;
    float normalSize_ = 18;
    float selectedSize_ = 22;
    Ref<Node> separator_;
    Event<int> onSelect_;
};

using GUITournamentRoundButtonList = GUIGroupListController<GUITournamentRoundButtonListItem>;
using GUITournamentMatchList = GUIGroupListController<GUITournamentMatchListItem>;

/// What an arena's view and a round robin's have in common, which is all but the group.
class GUITournamentRoundsView : public Component {
public:
    void Describe(Fields& fields) override;
    void SelectRound(int roundId);
    void Close();

protected:
    void Open(const TournamentPtr& tournament, int phaseId, int groupId);

private:
    void OnDisable() override;
    Routine Load(int roundId);

    TournamentPtr tournament_;
    int phaseId_ = 0;
    int groupId_ = 0;
    Ref<GUITournamentRoundButtonList> tournamentRoundButtonList_;
    Ref<GUITournamentMatchList> tournamentMatchList_;
    Ref<Node> container_;
    LoadingState loading_;
    Ref<Label> loadingIndicatorStatus_;
};

class GUITournamentArena : public GUITournamentRoundsView {
public:
    void Describe(Fields& fields) override;
    void OpenArena(const TournamentPtr& tournament, int phaseId) { Open(tournament, phaseId, 0); }
};

/// Shows the user's own group, or all when it has none.
class GUITournamentRoundRobin : public GUITournamentRoundsView {
public:
    void Describe(Fields& fields) override;
    void OpenRoundRobin(const TournamentPtr& tournament, int phaseId);
};

}  // namespace fizzwick
