#pragma once

#include "tournaments/matches/team_rows.h"

namespace fizzwick {

class Button;

using SpectateTournamentMatchEvent = Event<TournamentMatchPtr>;
using WatchTournamentMatchReplayEvent = Event<TournamentMatchPtr, int>;

struct TournamentMatchItem {
    int64_t tournamentId = 0;
    int64_t tournamentMatchId = 0;
};

/// A match's card in a bracket, an arena or a round robin: its state, its teams, and buttons to watch it. It has a
/// replay button for each possible game, or else a single one for the first.
class GUITournamentMatchListItem : public GUIGroupListItemController<TournamentMatchItem> {
public:
    void Describe(Fields& fields) override;

protected:
    /// Calls Bind when all three records are there.
    void OnInitializeItem(const Item& item) override;
    void OnRefreshItem(const Item& item) override;
    virtual void Bind(const Tournament& tournament, const TournamentPhase& phase, const TournamentMatch& match);

    /// Null when the client does not hold it.
    TournamentMatchPtr Match() const;
    /// "BO3 | Game 2", in the language of the moment.
    static Composer TitleOf(const TournamentMatch& match);

    Ref<Label> matchTitle_;

private:
    Routine ShowReplayButtons(TournamentMatchPtr match);

    Ref<GUITournamentMatchTeamList> matchTeamList_;
    Ref<Node> spectatorButton_;
    std::vector<Ref<Button>> watchReplayButtons_;
    Ref<Button> watchReplayButton_;
    Ref<Node> optionsLayer_;
    SpectateTournamentMatchEvent onSpectateTournamentMatch_;
    SpectateTournamentMatchEvent onWatchTournamentMatchReplay_;
    WatchTournamentMatchReplayEvent onWatchTournamentMatchReplayWithId_;
};

}  // namespace fizzwick
