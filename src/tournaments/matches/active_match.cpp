/*
 * Turns what the tournament hub reports into a play button and a waiting panel. Bind, run for new
 * data and for a new hub status, sets the button and then, if isEnabled_ says that the panel is
 * open, picks its content. Match statuses come in by a separate path and drive the timer, the
 * warning and the team lists. Both paths share match_ and the borrowed hubController_, which is
 * null until the hub is initialized and again once the component is disabled.
 */
#include "tournaments/matches/active_match.h"

#include "engine/localization.h"
#include "framework/framework.h"
#include "tournaments/hub/tournament_hub_view.h"
#include "tournaments/kit/widgets.h"
#include "tournaments/tournament_match_handler.h"

namespace fizzwick {

namespace {

constexpr const char* kPhaseEnding = "Tournament/Status/PhaseEnding";

struct PlayButtonState {
    bool offered = false;
    bool joinable = false;
    /// A term, or none.
    const char* text = "";
};

// The range tests lean on the numeric order of the enum, so a status added to it lands in a case
// by its position. A status that matches none of the tests can be joined.
PlayButtonState PlayButtonFor(TournamentHubStatus status) {
    using enum TournamentHubStatus;
    if (status <= Starting) return {true, false, "Tournament/Status/NotStartedYet"};
    if (status == Started) return {true, false, "Tournament/Status/TournamentInProgress"};
    if (status == KickedOutByAdmin) return {false, false, "Tournament/Status/KickedOut"};
    if (status == WaitingForNextPhase) return {true, true, kPhaseEnding};
    if (status >= WaitingForTournamentToFinish) return {};
    return {true, true, "Tournament/Status/JoinOrLose"};
}

}  // namespace

void GUITournamentActiveMatch::Describe(Fields& fields) {
    fields.Required("hubView", hubView_);
    fields.Required("matchHandler", matchHandler_);
    fields.Required("titleStatus", titleStatus_);
    fields.Required("playButton", playButton_);
    fields.Required("playButtonStatus", playButtonStatus_);
    fields.Required("activeMatchContainer", activeMatchContainer_);
    fields.Required("contentContainer", loading_.content);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Required("loadingIndicatorStatus", loadingIndicatorStatus_);
    fields.Required("loadingIndicatorTimer", loadingIndicatorTimer_);
    fields.Required("matchStatusIndicator", matchStatusIndicator_);
    fields.Required("matchStatus", matchStatus_);
    fields.Required("matchTimer", matchTimer_);
    fields.Required("warning", warning_);
    fields.Required("myTeam", myTeam_);
    fields.Required("teamList", teamList_);
    fields.Optional("onTournamentMatchJoin", onTournamentMatchJoin_);
    fields.Optional("onTournamentMatchLeave", onTournamentMatchLeave_);
    fields.Action("JoinTournamentMatch", [this] { JoinTournamentMatch(); });
    fields.Action("SpectateTournamentMatch", [this](const TournamentMatchPtr& match) { JoinTournamentMatch(match); });
    fields.Action("LeaveTournamentMatch", &GUITournamentActiveMatch::LeaveTournamentMatch);
}

// Without the hub pointer the entry points return early until OnHubInitialized supplies one again.
// The leave event is not raised here.
void GUITournamentActiveMatch::OnDisable() {
    hubController_ = nullptr;
    match_.reset();
    isEnabled_ = false;
    if (activeMatchContainer_) activeMatchContainer_->SetActive(false);
}

// Takes a match that need not be the user's own. The panel opens only if the hub has the handler
// initialized after the join; otherwise match_ is kept and the panel stays as it was.
void GUITournamentActiveMatch::JoinTournamentMatch(const TournamentMatchPtr& match) {
    if (!hubController_) return;
    match_ = match;
    hubController_->JoinTournamentMatch(match, matchHandler_.Get());
    if (hubController_->IsMatchHandlerInitialized()) JoinTournamentMatch();
}

void GUITournamentActiveMatch::JoinTournamentMatch() {
    if (!hubController_) return;
    // Must be set before BindPanel, which returns at once while it is false.
    isEnabled_ = true;
    activeMatchContainer_->SetActive(true);
    matchStatusIndicator_->SetActive(false);
    warning_->HideWarning();
    BindPanel();
    onTournamentMatchJoin_.Raise();
}

void GUITournamentActiveMatch::LeaveTournamentMatch() {
    if (!hubController_) return;
    // Cleared before the hub is told, so a status change raised from inside that call would find
    // the panel closed and could not lead back here through BindPanel.
    isEnabled_ = false;
    hubController_->LeaveTournamentMatch();
    activeMatchContainer_->SetActive(false);
    onTournamentMatchLeave_.Raise();
}

void GUITournamentActiveMatch::Bind() {
    if (!hubController_) return;
    BindDataPlayButton();
    BindPanel();
}

void GUITournamentActiveMatch::BindDataPlayButton() {
    const Tournament& tournament = *hubController_->Tournament();
    // With a PartySize of 3 and two users in the party the button stays hidden, whatever the
    // status.
    const bool complete = IsSignedUp(tournament) && PartyUserCount(tournament) == tournament.PartySize;
    const PlayButtonState state = PlayButtonFor(hubController_->Status());
    playButton_->SetActive(state.offered && complete);
    playButton_->SetInteractable(state.joinable);
    playButtonStatus_->SetText(*state.text ? Translate(state.text) : "");
    // Once the panel is open the match is joined: a click at every later bind would join it over and over.
    if (state.joinable && complete && hubView_->AutoJoinNextMatch && !isEnabled_) playButton_->Click();
}

// Uses hubController_ without a test, so callers must check it first. The title is set after the
// switch because JoinActiveMatch may have just changed match_.
void GUITournamentActiveMatch::BindPanel() {
    using enum TournamentHubStatus;
    if (!isEnabled_) return;
    switch (hubController_->Status()) {
        case Started:
            hubController_->IsMatchHandlerInitialized() ? loading_.Show(false)
                                                        : ShowLoading("Tournament/Status/NoMatch");
            break;
        case ResolvingPartiallyFilledMatch:
        case MatchInProgress: JoinActiveMatch(); break;
        case ClosingOverdueMatch:
            // Leaves the match but not the panel: isEnabled_ stays true, so the next status still
            // updates what is shown.
            hubController_->LeaveTournamentMatch();
            ShowLoading("Tournament/Status/Overdue");
            break;
        case WaitingForUserReadyConfirmation:
            ShowLoading("Tournament/Status/LoadingNextMatch");
            hubController_->SetUserReady();
            break;
        case WaitingForNextPhase:
            loading_.Show(true);
            // The text is passed as a function, so the translation is looked up when the timer
            // calls it and not fixed here.
            loadingIndicatorTimer_->StartCountdown(
                [] { return Translate(kPhaseEnding) + "\r\n" + Translate("Tournament/Status/RemainingTime"); },
                hubController_->Tournament()->NextPhase, loadingIndicatorStatus_);
            break;
        case KickedOutByAdmin:
        case WaitingForTournamentToFinish:
        case Finishing:
        case Finished: LeaveTournamentMatch(); break;
        default: ShowLoading("Tournament/Status/WaitingForStart");
    }
    if (!match_) return titleStatus_->SetText("");
    // The numbers are copied, so the composer does not depend on match_, which may be reset or
    // replaced later.
    titleStatus_->Compose([phase = match_->PhaseId, round = match_->RoundId, games = match_->MaxGameCount] {
        return Translate("Tournament/Status/MatchTitle", phase, round, games);
    });
}

// The next game of a series is the same match in a room of its own, and is joined again.
void GUITournamentActiveMatch::JoinActiveMatch() {
    const TournamentMatchPtr active = hubController_->Tournament()->UserActiveMatch();
    if (!active) return;
    // Binds can come repeatedly during one game. A match joined at a CurrentGameCount of 1 is left
    // alone at 1 and joined again at 2, or earlier if the handler is no longer initialized.
    if (hubController_->IsMatchHandlerInitialized() && match_ == active && joinedGame_ == active->CurrentGameCount)
        return;
    // Both fields are stored before the hub call, so a status reported during the call would
    // already find the new match.
    match_ = active;
    joinedGame_ = active->CurrentGameCount;
    hubController_->JoinTournamentMatch(active, matchHandler_.Get());
    ShowLoading("Tournament/Status/JoiningMatch");
}

void GUITournamentActiveMatch::OnHubMatchStatusChanged(TournamentHubMatchStatus status) {
    using enum TournamentHubMatchStatus;
    if (!hubController_) return;
    // The countdown of an earlier state would write over the text of this one every second.
    matchTimer_->StopCountdown();
    switch (status) {
        case NotInitialized: return;
        case ConnectingToGameServerNetwork: return ShowLoading("Tournament/Status/Connecting");
        case ConnectingToMatch: return ShowLoading("Tournament/Status/ConnectingToMatch");
        case ConnectedWaitingForTeamatesToCheckIn:
            matchStatus_->SetTerm("Tournament/Status/WaitingForTeam");
            return ShowContent(true);
        case ConnectedWaitingForMatchToFill: return ShowDeadline("Tournament/Status/SearchingOpponents");
        case ConnectedWaitingForStart: return ShowDeadline("Tournament/Status/WaitingForOpponents");
        case ConnectedStartingMatch:
        case ConnectedMatchInProgress: return ShowLoading("Tournament/Status/LoadingMatch");
        case ConnectedMatchFinished: warning_->HideWarning(); return ShowContent(false);
        case PartyNotReadyInTime:
            warning_->ShowWarning(hubController_->Tournament()->PartySize >= 2
                                      ? Translate("Tournament/Party/TeamNotReady")
                                      : Translate("Tournament/Party/NotReady"));
            return ShowContent(false);
    }
}

// Stops the phase countdown before setting the term, since that timer writes to the same label and
// would replace it.
void GUITournamentActiveMatch::ShowLoading(std::string_view term) {
    loading_.Show(true);
    loadingIndicatorTimer_->StopCountdown();
    loadingIndicatorStatus_->SetTerm(term);
}

void GUITournamentActiveMatch::ShowContent(bool withStatus) {
    loading_.Show(false);
    matchStatusIndicator_->SetActive(withStatus);
    BindDataTournamentMatch();
}

void GUITournamentActiveMatch::ShowDeadline(std::string_view term) {
    ShowContent(true);
    if (!match_) return;
    // The term is copied into a string because the timer uses the function after this call, when
    // the view might point to nothing.
    matchTimer_->StartCountdown([term = std::string(term)] { return Translate(term) + " | {0}"; },
                                Tournament::GetMatchStartDeadline(*match_), matchStatus_);

    const TournamentPhase* phase = hubController_->Tournament()->GetTournamentPhaseById(match_->PhaseId);
    // With a minimum of 4 teams the warning shows at 3 partly checked in and goes at 4. A minimum
    // of 2 gives no warning.
    if (phase && phase->MinTeamsPerMatch > 2 && match_->PartiallyCheckedInTeamCount < phase->MinTeamsPerMatch) {
        warning_->ShowWarning(Translate("Tournament/Hub/TeamsNeeded", phase->MinTeamsPerMatch));
    } else {
        warning_->HideWarning();
    }
}

// Splits the match's teams into the user's own and the others. For someone who is not among the
// match's users, myTeam_ is hidden and all teams go to the list.
void GUITournamentActiveMatch::BindDataTournamentMatch() {
    if (!hubController_ || !match_) return;
    const auto itemFor = [&](uint8_t teamId) {
        return TournamentMatchTeamItem{hubController_, hubController_->Tournament()->Id, match_->Id, teamId};
    };
    const TournamentMatch::User* me = match_->GetMatchUserById(Spindrel().Client.User.UserId);
    myTeam_->SetActive(me != nullptr);
    if (me) myTeam_->InitializeItem(itemFor(me->TeamId));

    std::vector<TournamentMatchTeamItem> others;
    for (const TournamentMatch::User& user : match_->Users) {
        // Teammates repeat a team id. For users in teams 1, 1, 2, 3, 2, seen by a user of team 1,
        // the list gets 2 and 3, in order of first appearance.
        const bool listed = std::ranges::count(others, user.TeamId, &TournamentMatchTeamItem::teamId) > 0;
        if (!listed && (!me || user.TeamId != me->TeamId)) others.push_back(itemFor(user.TeamId));
    }
    teamList_->InitializeList(others);
}

}  // namespace fizzwick
