/*
 * Fills the tournament hub's phase list and the round list inside each phase. Data goes down as
 * ids: the screen lists the phases, each phase item looks up its tournament and lists its rounds,
 * and each round item looks up its match. A phase item first decides whether the user is knocked
 * out and hands that one answer to the steps that need it, so the rounds, the warning, the
 * timeline and the finish box agree. Texts are set as closures over copied values or a held
 * tournament pointer, and button presses leave as events.
 */
#include "tournaments/hub/phases.h"

#include <set>

#include "engine/localization.h"
#include "framework/framework.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

namespace {

// A range with equal ends is a single place: 5 and 5 give "5", 5 and 8 give "5-8".
std::string PositionOf(const TournamentPhase& phase) {
    if (phase.UserPositionTop == phase.UserPositionBottom) return std::to_string(phase.UserPositionTop);
    return fmt::format("{}-{}", phase.UserPositionTop, phase.UserPositionBottom);
}

// Zero means no place yet, and a tournament without an invite gives the same.
int FinalPlaceOf(const Tournament& tournament) {
    return tournament.Invite ? tournament.Invite->FinalPlace : 0;
}

std::string AdvancementText(const Tournament& tournament, const TournamentPhase& phase) {
    // Phase ids are consecutive, so the next phase is found by adding one. The last phase finds
    // none and promises the final placement instead.
    const TournamentPhase* next = tournament.GetTournamentPhaseById(phase.Id + 1);
    if (!next) return Translate("Tournament/Status/FinalPlacementLater");
    const bool solo = tournament.PartySize == 1;
    // The room in the next phase is shared among this phase's groups: 32 places and 8 groups let 4
    // advance from each. Without groups the divisor is 1.
    const int advancing = (solo ? next->MaxPlayers : next->MaxTeams) / (phase.HasGroups() ? phase.GroupCount : 1);
    const char* term =
        solo ? (phase.HasGroups() ? "Tournament/Status/AdvancingPlayersOfGroup" : "Tournament/Status/AdvancingPlayers")
             : (phase.HasGroups() ? "Tournament/Status/AdvancingTeamsOfGroup" : "Tournament/Status/AdvancingTeams");
    return Translate(term, advancing, PositionOf(phase));
}

}  // namespace

void GUITournamentRoundListItem::Describe(Fields& fields) {
    fields.Required("roundInfo", roundInfo_);
    fields.Required("matchStatus", matchStatus_);
    fields.Required("winColor", winColor_);
    fields.Required("loseColor", loseColor_);
}

void GUITournamentRoundListItem::OnInitializeItem(const Item& item) {
    // The item holds ids alone, so the chain is looked up anew, and a gap at any level ends in a
    // null round and leaves the labels as they are.
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    const TournamentPhase* phase = tournament ? tournament->GetTournamentPhaseById(item.phaseId) : nullptr;
    const services::TournamentRound* round = phase ? phase->GetRoundById(item.roundId) : nullptr;
    if (!round) return;
    // Takes copies of the numbers, so the closure does not rely on the round, which belongs to the
    // tournament.
    roundInfo_->Compose([id = round->Id, games = round->MaxGameCount] {
        return Translate("Tournament/Status/RoundBestOf", id, games);
    });
    // A phase the user is not in has no result to tell, so the label is blanked.
    if (!phase->UserIsParticipating) return matchStatus_->SetText("");
    // Holds the tournament pointer and a copy of the phase, but reads the colours through this
    // item, which must therefore outlive the closure.
    matchStatus_->Compose(
        [this, tournament, phase = *phase, id = round->Id] { return ResultText(*tournament, phase, id); });
}

std::string GUITournamentRoundListItem::ResultText(const Tournament& tournament, const TournamentPhase& phase,
                                                   int roundId) const {
    // The first match with this phase and round decides, as round ids are compared together with
    // the phase id.
    const auto match = std::ranges::find_if(tournament.UserMatches, [&](const TournamentMatchPtr& each) {
        return each->PhaseId == phase.Id && each->RoundId == roundId;
    });
    if (match == tournament.UserMatches.end()) {
        // Without a match, the number of rounds played tells future from past. If it is 2, round 3
        // is still to be decided, while round 2 was missed: skipped in a double elimination
        // bracket, not played elsewhere.
        if (phase.UserPlayedRoundCount < roundId) return Translate("Tournament/Hub/ToBeDecided");
        return phase.Type == TournamentPhaseType::DoubleEliminationBracket
                   ? Translate("Tournament/Hub/Skipped")
                   : Colored(Translate("Tournament/Hub/NotPlayed"), loseColor_);
    }
    if (IsOver((*match)->Status)) return OutcomeText(**match, phase);
    return (*match)->Status == services::TournamentMatchStatus::Unkown ? "-" : Translate("Tournament/Hub/InProgress");
}

std::string GUITournamentRoundListItem::OutcomeText(const TournamentMatch& match, const TournamentPhase& phase) const {
    const TournamentMatch::User* me = match.GetMatchUserById(Spindrel().Client.User.UserId);
    // The match may not list the local user, and then there is no side from which to tell a win
    // from a loss.
    if (!me) return "-";
    // A first answer, which the cases below replace for a match of many teams or a draw.
    std::string outcome = me->IsWinner ? Colored(Translate("Tournament/Hub/Win"), winColor_)
                                       : Colored(Translate("Tournament/Hub/Loss"), loseColor_);
    if (phase.MaxTeamsPerMatch > 2) {
        // Collects teams, not users, so teammates count once. If two users of one team have 30
        // team points and the user's team has 20, one team is better and the place is 2. Teams
        // with equal points share a place.
        std::set<int> better;
        for (const TournamentMatch::User& user : match.Users) {
            if (user.TeamPoints > me->TeamPoints) better.insert(user.TeamId);
        }
        outcome = Translate("Tournament/Hub/Placed", better.size() + 1);
    } else if (std::ranges::none_of(match.Users, &TournamentMatch::User::IsWinner)) {
        // With at most two teams, nobody marked as winner means a draw. Without this case both
        // sides would read as a loss.
        outcome = Translate("Tournament/Hub/Draw");
    }
    return fmt::format("{} | {}", outcome, Translate("Tournament/Hub/Points", me->MatchPoints));
}

void GUITournamentPhaseListItem::Describe(Fields& fields) {
    fields.Required("title", title_);
    fields.Required("status", status_);
    // The optional nodes may be absent, so they are tested before use, whereas the required ones
    // are used without a test. Making a field optional means adding such a test.
    fields.Optional("explanation", explanation_);
    fields.Optional("bestOfExplanation", bestOfExplanation_);
    fields.Required("showArenaButton", showArenaButton_);
    fields.Required("showBracketButton", showBracketButton_);
    fields.Required("showRoundRobinButton", showRoundRobinButton_);
    fields.Required("scoreboardButton", scoreboardButton_);
    fields.Required("statsContainer", statsContainer_);
    fields.Required("currentPosition", currentPosition_);
    fields.Required("totalPoints", totalPoints_);
    fields.Required("roundList", roundList_);
    fields.Required("phaseWarning", phaseWarning_);
    fields.Required("phaseProgressHandler", phaseProgressHandler_);
    fields.Required("finishContainer", finishContainer_);
    fields.Required("finishTitle", finishTitle_);
    fields.Required("finishStatus", finishStatus_);
    fields.Required("finishWarning", finishWarning_);
    fields.Required("finishProgressHandler", finishProgressHandler_);
    fields.Required("contentCanvasGroup", contentCanvasGroup_);
    fields.Required("phaseTimeContainer", phaseTimeContainer_);
    fields.Required("phaseFinishTimer", phaseFinishTimer_);
    fields.Required("phaseFinishTimerText", phaseFinishTimerText_);
    fields.Optional("onOpenBracket", onOpenBracket_);
    fields.Optional("onOpenArena", onOpenArena_);
    fields.Optional("onOpenRoundRobin", onOpenRoundRobin_);
    fields.Optional("onOpenScoreboard", onOpenScoreboard_);
    // The action captures this item, and the ids are read when the button is pressed, not when the
    // action is registered.
    fields.Action("OpenBracket", [this] { Open(onOpenBracket_); });
    fields.Action("OpenArena", [this] { Open(onOpenArena_); });
    fields.Action("OpenRoundRobin", [this] { Open(onOpenRoundRobin_); });
    fields.Action("OpenScoreboard", [this] { Open(onOpenScoreboard_); });
}

void GUITournamentPhaseListItem::Open(const TournamentPhaseActionEvent& event) const {
    // The tournament is looked up at the moment of the press. If it cannot be found, no event is
    // raised.
    if (const TournamentPtr tournament = FindTournament(ListItem().tournamentId))
        event.Raise(tournament, ListItem().phaseId);
}

// There are two ways out: reaching the phase's limit of losses, or being left out of a next phase
// that has already begun. Someone who did not take part in this phase does not count as knocked
// out of it.
bool GUITournamentPhaseListItem::IsUserKnockedOut(const Tournament& tournament, const TournamentPhase& phase) {
    using enum TournamentPhaseType;
    if (!phase.UserIsParticipating) return false;
    // Only an arena and a round robin count their losses against a limit of the phase's own.
    int allowed = 0;
    if (phase.Type == SingleEliminationBracket) allowed = 1;
    if (phase.Type == DoubleEliminationBracket) allowed = 2;
    if (phase.Type == Arena || phase.Type == RoundRobin) allowed = phase.MaxLoses;
    // Zero means no limit, so it must not be compared: a user without losses would be out at once.
    // With a limit of 3, the third loss knocks out.
    if (allowed > 0 && phase.UserLoses >= allowed) return true;

    const TournamentPhase* next = tournament.GetTournamentPhaseById(phase.Id + 1);
    // This catches users who stayed below the limit but did not advance: phase 1 is over once
    // phase 2 is current. The last phase has no next one, so there the losses alone decide.
    return next && phase.Id < tournament.CurrentPhaseId && !next->UserIsParticipating;
}

namespace {

/// A term that says how a phase of this kind is played.
std::string_view ExplanationOf(const TournamentPhase& phase) {
    switch (phase.Type) {
        case TournamentPhaseType::Arena: return "Tournament/Hub/ArenaExplained";
        case TournamentPhaseType::SingleEliminationBracket: return "Tournament/Hub/SingleBracketExplained";
        case TournamentPhaseType::RoundRobin: return "Tournament/Hub/RoundRobinExplained";
        case TournamentPhaseType::DoubleEliminationBracket: return "Tournament/Hub/DoubleBracketExplained";
        default: return "Tournament/Hub/PhaseExplained";
    }
}

}  // namespace

std::string GUITournamentPhaseListItem::GetPhaseType(const TournamentPhase& phase) {
    std::string limit;
    // Added to the arena and the round robin alone, since a bracket's name already implies its
    // number of lives. A limit of zero leaves the suffix empty.
    if (phase.MaxLoses > 0)
        limit = " | " + (phase.MaxLoses == 1 ? Translate("Tournament/Hub/OneLife")
                                             : Translate("Tournament/Hub/MaxLosses", phase.MaxLoses));
    switch (phase.Type) {
        case TournamentPhaseType::Arena: return Translate("Tournament/Hub/Arena") + limit;
        case TournamentPhaseType::SingleEliminationBracket: return Translate("Tournament/Hub/SingleBracket");
        case TournamentPhaseType::RoundRobin: return Translate("Tournament/Hub/RoundRobin") + limit;
        case TournamentPhaseType::DoubleEliminationBracket: return Translate("Tournament/Hub/DoubleBracket");
        default: return "-";
    }
}

std::string GUITournamentPhaseListItem::GetUserPosition(const TournamentPhase& phase) {
    // The position counts within the group where there are groups, so the total beside it must be
    // the group's size, not that of the phase.
    return Translate("Tournament/Hub/Position", PositionOf(phase),
                     phase.HasGroups() ? phase.GroupSize : phase.MaxPlayers);
}

std::string GUITournamentPhaseListItem::GetUserFinalPlace(int place) {
    return "| " + (place > 0 ? Translate("Tournament/Hub/Finished", place) : Translate("Tournament/Hub/AwaitingPlace"));
}

void GUITournamentPhaseListItem::OnInitializeItem(const Item& item) {
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    const TournamentPhase* phase = tournament ? tournament->GetTournamentPhaseById(item.phaseId) : nullptr;
    // Nothing has been touched so far, so an unknown tournament or phase leaves the item as it
    // was.
    if (!phase) return;
    // Worked out once, before the binding, so that the steps below cannot disagree.
    const bool knockedOut = IsUserKnockedOut(*tournament, *phase);

    title_->Compose([id = phase->Id] { return Translate("Tournament/Status/Phase", id); });
    // Copies the phase and calls a static method, so the closure needs neither this item nor the
    // tournament.
    status_->Compose([phase = *phase] { return "| " + GetPhaseType(phase); });
    if (explanation_) explanation_->SetTerm(std::string(ExplanationOf(*phase)));
    statsContainer_->SetActive(phase->UserIsParticipating);
    // Set even when the container around it is hidden, so showing the container is the one thing
    // that depends on taking part.
    currentPosition_->Compose([phase = *phase] { return GetUserPosition(phase); });
    totalPoints_->Compose([points = phase->UserPoints] {
        return Translate("Tournament/Hub/TotalPoints", Translate("Tournament/Hub/Points", points));
    });
    BindButtons(*tournament, *phase);
    BindCountdown(*tournament, *phase);
    BindRounds(*phase, knockedOut);
    BindWarning(*tournament, *phase, knockedOut);
    BindTimeline(*tournament, *phase, knockedOut);
    BindFinish(*tournament, *phase, knockedOut);
}

void GUITournamentPhaseListItem::BindButtons(const Tournament& tournament, const TournamentPhase& phase) const {
    using enum TournamentPhaseType;
    // Past phases count as begun: when phase 2 is current, phases 1 and 2 offer their button and
    // phase 3 does not. The type then picks at most one of the three.
    const bool begun = tournament.CurrentPhaseId >= phase.Id;
    showArenaButton_->SetActive(begun && phase.Type == Arena);
    showRoundRobinButton_->SetActive(begun && phase.Type == RoundRobin);
    showBracketButton_->SetActive(begun &&
                                  (phase.Type == SingleEliminationBracket || phase.Type == DoubleEliminationBracket));
    // Depends on the tournament alone, so all phases offer the scoreboard once it has finished.
    scoreboardButton_->SetActive(tournament.Status == TournamentStatus::Finished);
}

void GUITournamentPhaseListItem::BindCountdown(const Tournament& tournament, const TournamentPhase& phase) const {
    // The timer runs towards the start of the next phase, so the last phase has nothing to count
    // down to, and neither do phases that are not current.
    const bool counts = tournament.CurrentPhaseId == phase.Id && phase.Id < tournament.PhaseCount();
    phaseTimeContainer_->SetActive(counts);
    // Both cases act on the timer, so a countdown started by an earlier binding ends when it no
    // longer applies.
    counts ? phaseFinishTimer_->StartCountdown([] { return std::string("{0}"); }, tournament.NextPhase,
                                               phaseFinishTimerText_)
           : phaseFinishTimer_->StopCountdown();
}

void GUITournamentPhaseListItem::BindRounds(const TournamentPhase& phase, bool knockedOut) const {
    std::vector<TournamentRoundItem> rounds;
    for (const services::TournamentRound& round : phase.Rounds) {
        // A user who is out sees just the rounds up to the number played: after 2 of 5, rounds 1
        // and 2 remain. This relies on round ids counting from 1.
        if (!knockedOut || round.Id <= phase.UserPlayedRoundCount)
            rounds.push_back({ListItem().tournamentId, phase.Id, round.Id});
    }
    roundList_->InitializeList(rounds);
    if (bestOfExplanation_) {
        // Looks at all rounds of the phase, including those left out of the list above.
        bestOfExplanation_->SetActive(std::ranges::any_of(
            phase.Rounds, [](const services::TournamentRound& round) { return round.MaxGameCount > 1; }));
    }
}

void GUITournamentPhaseListItem::BindWarning(const Tournament& tournament, const TournamentPhase& phase,
                                             bool knockedOut) const {
    // True between the user's last round and the end of the current phase: still in, all rounds
    // played, and no final place known. A known place would make the text about advancing
    // pointless.
    const bool waiting = phase.UserIsParticipating && !knockedOut &&
                         phase.UserPlayedRoundCount >= std::ssize(phase.Rounds) &&
                         tournament.CurrentPhaseId == phase.Id && FinalPlaceOf(tournament) == 0;
    // Hides as well as shows, so a warning from an earlier binding does not linger.
    waiting ? phaseWarning_->ShowWarning(AdvancementText(tournament, phase)) : phaseWarning_->HideWarning();
}

void GUITournamentPhaseListItem::BindTimeline(const Tournament& tournament, const TournamentPhase& phase,
                                              bool knockedOut) const {
    const bool over =
        tournament.Status == TournamentStatus::Finished || tournament.Status == TournamentStatus::Canceled;
    // The end of the tournament is tested first, because the current phase id may still point at
    // this phase, or at an earlier one after a cancellation.
    if (over || tournament.CurrentPhaseId > phase.Id) {
        phaseProgressHandler_->OnPostProgress();
        finishProgressHandler_->OnPostProgress();
    } else if (tournament.CurrentPhaseId < phase.Id) {
        phaseProgressHandler_->OnPreProgress();
    } else if (knockedOut) {
        // The phase goes on for others, but for this user it is past, so the progress moves on to
        // the finish.
        phaseProgressHandler_->OnPostProgress();
        finishProgressHandler_->OnInProgress();
    } else {
        phaseProgressHandler_->OnInProgress();
    }
    // Once all is over, nothing is left for the past to recede behind.
    if (over) contentCanvasGroup_->SetAlpha(1);
}

void GUITournamentPhaseListItem::BindFinish(const Tournament& tournament, const TournamentPhase& phase,
                                            bool knockedOut) const {
    // The place is shown on the last phase alone, and from second place down, so a winner gets no
    // finish box here. Being knocked out shows the box on whichever phase it happened.
    const bool placed = !knockedOut && phase.UserIsParticipating && tournament.Status == TournamentStatus::Finished &&
                        phase.Id == tournament.PhaseCount() && FinalPlaceOf(tournament) >= 2;
    finishContainer_->SetActive(placed || knockedOut);
    // Chosen even when the container is hidden, where the term has no effect on what is seen.
    finishTitle_->SetTerm(placed ? "Tournament/Status/YourPlace" : "Tournament/Status/KnockedOut");
    finishStatus_->Compose([place = FinalPlaceOf(tournament)] { return GetUserFinalPlace(place); });
    // Needs an invite whose prizes are still to come. A user who was placed rather than knocked
    // out gets no such notice.
    if (knockedOut && tournament.Invite && !tournament.Invite->PrizeDelivered) {
        finishWarning_->ShowWarning(Translate("Tournament/Status/OutPrizesLater"));
    } else {
        finishWarning_->HideWarning();
    }
}

// The pointer must not be null. Handing on ids instead of phases makes each item fetch the current
// data itself, in the order in which the tournament holds its phases.
void GUITournamentPhases::BindData(const TournamentPtr& tournament) {
    std::vector<TournamentPhaseItem> phases;
    for (const TournamentPhase& phase : tournament->Phases) phases.push_back({tournament->Id, phase.Id});
    phaseList_->InitializeList(phases);
}

}  // namespace fizzwick
