/*
 * Fills a match card from ids: initializing looks up the tournament, match and phase and hands
 * them to Bind, which derived cards can extend. Refreshing starts a routine that loads the game
 * sessions and shows as many replay buttons as there are sessions to fill them. The watch actions
 * look the match up again at the click, so a match that can no longer be found raises no event.
 */
#include "tournaments/matches/match_row.h"

#include "engine/localization.h"
#include "framework/framework.h"

namespace fizzwick {

void GUITournamentMatchListItem::Describe(Fields& fields) {
    fields.Required("matchTitle", matchTitle_);
    fields.Required("matchTeamList", matchTeamList_);
    fields.Required("spectatorButton", spectatorButton_);
    fields.Optional("watchReplayButtons", watchReplayButtons_);
    fields.Optional("watchReplayButton", watchReplayButton_);
    fields.Optional("optionsLayer", optionsLayer_);
    fields.Optional("onSpectateTournamentMatch", onSpectateTournamentMatch_);
    fields.Optional("onWatchTournamentMatchReplay", onWatchTournamentMatchReplay_);
    fields.Optional("onWatchTournamentMatchReplayWithId", onWatchTournamentMatchReplayWithId_);
    fields.Action("ToggleOptions", [this] { optionsLayer_->SetActive(!optionsLayer_->ActiveSelf()); });
    fields.Action("SpectateMatch", [this] {
        if (const TournamentMatchPtr match = Match()) onSpectateTournamentMatch_.Raise(match);
    });
    fields.Action("WatchReplay", [this] {
        if (const TournamentMatchPtr match = Match()) onWatchTournamentMatchReplay_.Raise(match);
    });
    // Buttons count from 1 and the event from 0: button 1 raises index 0.
    fields.Action("WatchReplayWithId", [this](int number) {
        if (const TournamentMatchPtr match = Match()) onWatchTournamentMatchReplayWithId_.Raise(match, number - 1);
    });
}

TournamentMatchPtr GUITournamentMatchListItem::Match() const {
    const TournamentPtr tournament = FindTournament(ListItem().tournamentId);
    return tournament ? tournament->GetTournamentMatchById(ListItem().tournamentMatchId) : nullptr;
}

// Copies the values it needs, so the composer can outlive the match. A CurrentGameCount of 1 reads
// as game 2.
Composer GUITournamentMatchListItem::TitleOf(const TournamentMatch& match) {
    return [status = match.Status, games = match.MaxGameCount, game = match.CurrentGameCount + 1] {
        std::string state =
            IsOver(status) ? Translate("Tournament/Status/Finished") : Translate("Tournament/Status/Game", game);
        // Relies on the order of the enum: this status and those below it replace the state worked
        // out above.
        if (status <= services::TournamentMatchStatus::WaitingForOpponent)
            state = Translate("Tournament/Status/NotStarted");
        return fmt::format("{} | {}", Translate("Tournament/Bracket/BestOf", games), state);
    };
}

void GUITournamentMatchListItem::OnInitializeItem(const Item& item) {
    const TournamentMatchPtr match = Match();
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    // A match is found through its tournament, so a match in hand means that the tournament is
    // there too.
    if (const TournamentPhase* phase = match ? tournament->GetTournamentPhaseById(match->PhaseId) : nullptr) {
        Bind(*tournament, *phase, *match);
    }
}

void GUITournamentMatchListItem::Bind(const Tournament& tournament, const TournamentPhase& phase,
                                      const TournamentMatch& match) {
    const bool over = IsOver(match.Status);
    matchTitle_->Compose(TitleOf(match));

    std::vector<TournamentMatchTeamItem> teams;
    // Rows are made for the places a match may have, filled or not. The counter is an int, so a
    // maximum of 255 still ends the loop.
    for (int team = 1; team <= phase.MaxTeamsPerMatch; ++team) {
        teams.push_back({nullptr, tournament.Id, match.Id, static_cast<uint8_t>(team)});
    }
    matchTeamList_->InitializeList(teams);
    spectatorButton_->SetActive(tournament.IsAdministrator && !over);
    if (watchReplayButton_) watchReplayButton_->SetInteractable(over);
}

void GUITournamentMatchListItem::OnRefreshItem(const Item&) {
    const TournamentMatchPtr match = Match();
    if (!match || watchReplayButtons_.empty()) return;
    // Stops the routine of an earlier refresh, or two of them could set the same buttons.
    StopAllRoutines();
    StartRoutine(ShowReplayButtons(match));
}

Routine GUITournamentMatchListItem::ShowReplayButtons(TournamentMatchPtr match) {
    // A large bracket is mostly matches without a game, which need no asking.
    if (match->CurrentGameCount > 0) co_await Done(Spindrel().Client.LoadTournamentMatchGameSessions(match));
    // The sessions are counted after the wait. With 3 buttons and 2 sessions the third is hidden;
    // the others can be clicked once the match is over.
    for (size_t i = 0; i < watchReplayButtons_.size(); ++i) {
        watchReplayButtons_[i]->SetInteractable(IsOver(match->Status));
        watchReplayButtons_[i]->SetActive(i < match->GameSessions.size());
    }
}

}  // namespace fizzwick
