/*
 * Turns a tournament that is polled from the service into change notifications for a hub handler
 * and, once a match is joined, for a match handler. Service drives everything: it asks for fresh
 * data, waits for the first successful load, initializes the hub once and then runs its reports in
 * order. Each report works out a value afresh and compares it with the last one told. Answers and
 * reports are tied to connection_, so what belongs to a closed hub goes nowhere.
 */
#include "services/tournaments/hub_controller.h"

#include "services/tournaments/spindrel_client.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

/// How long a game waits for a user who has checked in but does not come into the room.
constexpr auto kPatience = 45s;

}  // namespace

void HubController::Connect(Watched<ITournamentHubCallbackHandler> handler, TournamentPtr tournament) {
    // Cuts off answers still on their way for the previous tournament, which would otherwise write
    // into the new hub_.
    Disconnect();
    hub_.handler = std::move(handler);
    hub_.tournament = std::move(tournament);
}

void HubController::Disconnect() {
    // Pending loads and check-ins watch connection_, as does the loop in Service; renewing it
    // stops them all. A joined match is dropped here without OnLeaveTournamentMatch.
    connection_.Renew();
    hub_ = {};
    joined_ = {};
}

void HubController::Service() {
    if (!hub_.handler || !hub_.tournament) return;
    // One question at a time. The next is due a second after the last answer, not after the last
    // question, so a slow service is not asked faster than it replies.
    if (!hub_.asking && client_.ServerTime() >= hub_.nextQuestion) Ask();
    if (!hub_.loaded) return;
    if (!hub_.initialized) return Initialize();

    // Any report may close the hub.
    const LifeWatch connection = connection_.Watch();
    // The order matters. ReportTournament reads mayHaveChanged before ReportMatch clears it, and
    // StartGameIfDue relies on the match status that ReportMatchStatus has just stored.
    for (const auto step :
         {&HubController::ReportHubStatus, &HubController::ReportTournament, &HubController::ReportMatchStatus,
          &HubController::ReportMatch, &HubController::StartGameIfDue}) {
        if (connection.Alive() && hub_.handler) (this->*step)();
    }
}

void HubController::Ask() {
    hub_.asking = true;
    client_.LoadTournament(hub_.tournament, joined_.match ? joined_.match->Id : 0)
        .Then({&connection_, [this](const Operation<>& load) {
                   hub_.asking = false;
                   // Stays true after the first success, so a later failed load does not stop the
                   // reports; they go on with the data in hand.
                   hub_.loaded |= !load.HasError();
                   hub_.mayHaveChanged = true;
                   hub_.nextQuestion = client_.ServerTime() + 1s;
               }});
}

void HubController::Initialize() {
    hub_.initialized = true;
    // The starting values are stored before the handler hears of the hub, so later reports tell
    // only what differs from what it could read in OnInitialized. Those reports begin with the
    // next Service.
    hub_.status = WorkOutStatus();
    hub_.reported = Fingerprint();
    hub_.handler->OnInitialized(*this);
}

void HubController::ReportHubStatus() {
    const TournamentHubStatus status = WorkOutStatus();
    // The new status is stored before the handler is called, because the handler may disconnect
    // and replace hub_.
    if (std::exchange(hub_.status, status) != status) hub_.handler->OnHubStatusChanged(status);
}

void HubController::ReportTournament() {
    // Writing the fingerprint serializes the tournament, so it is done only after an answer has
    // come. The flag is left standing for ReportMatch.
    if (!hub_.mayHaveChanged) return;
    const std::string fingerprint = Fingerprint();
    if (std::exchange(hub_.reported, fingerprint) != fingerprint) hub_.handler->OnTournamentUpdate();
}

void HubController::ReportMatchStatus() {
    const TournamentHubMatchStatus status = WorkOutMatchStatus();
    if (std::exchange(hub_.matchStatus, status) != status) hub_.handler->OnHubMatchStatusChanged(status);
}

void HubController::ReportMatch() {
    // Both flags are cleared even with no match joined, so that an old change is not reported for
    // a match joined later.
    const bool loaded = std::exchange(hub_.mayHaveChanged, false);
    bool changed = std::exchange(joined_.roomChanged, false);
    if (!joined_.handler) return;
    if (loaded) {
        const std::string record = WriteJson<MatchRecord>(*joined_.match);
        // The stored record is empty after a join, so the first answer after it counts as a
        // change.
        changed |= std::exchange(joined_.reported, record) != record;
    }
    if (changed) hub_.handler->OnHubMatchUpdate();
}

void HubController::StartGameIfDue() {
    if (!joined_.handler || hub_.matchStatus != TournamentHubMatchStatus::ConnectedStartingMatch) return;
    if (client_.ServerTime() < joined_.nextStart) return;
    // While the status stays at ConnectedStartingMatch, the start is asked for again once a
    // second. It stops when the handler reports a session in progress, which changes the status.
    joined_.nextStart = client_.ServerTime() + 1s;

    std::vector<TournamentMatch::User> checkedIn = joined_.match->Users;
    std::erase_if(checkedIn, [](const TournamentMatch::User& user) { return !user.IsCheckedIn; });
    joined_.handler->StartGameSession(checkedIn);
}

// Two equal texts mean there is nothing to tell. Match statuses and party invites are added, so a
// change in either also raises OnTournamentUpdate.
std::string HubController::Fingerprint() const {
    std::string text = WriteJson<TournamentSummary>(*hub_.tournament) + WriteJson<TournamentDetails>(*hub_.tournament);
    for (const TournamentMatchPtr& match : hub_.tournament->UserMatches) text += EnumName(match->Status);
    for (const PartyInvitePtr& invite : PartyInvites()) text += WriteJson(*invite);
    return text;
}

// Between a moment's passing and the service's next answer lie the statuses that end in "-ing".
TournamentHubStatus HubController::WorkOutStatus() const {
    using enum TournamentHubStatus;
    const services::Tournament& tournament = *hub_.tournament;
    const UtcTime now = client_.ServerTime();
    // Comes before the phases, so a removed player sees this whatever the tournament is doing.
    if (tournament.Invite && tournament.Invite->Status == TournamentUserStatus::KickedOutByAdmin)
        return KickedOutByAdmin;
    switch (tournament.Status) {
        case TournamentStatus::InvitationOpen:
            // With a closing time of 18:00, 17:59 gives RegistrationOpened and 18:00 sharp
            // RegistrationClosing, until an answer brings the next status.
            return now < tournament.InvitationCloseTime ? RegistrationOpened : RegistrationClosing;
        case TournamentStatus::InvitationClose: return now < tournament.Time ? WaitingForTournamentStart : Starting;
        case TournamentStatus::Running: return WorkOutRunningStatus();
        case TournamentStatus::Finished:
            // Finishing lasts while a player with a party and an invite still waits for the prize;
            // everybody else gets Finished at once.
            return tournament.Party && tournament.Invite && !tournament.Invite->PrizeDelivered ? Finishing : Finished;
        case TournamentStatus::Canceled: return Finished;
        default: return now < tournament.InvitationOpenTime ? RegistrationClosed : RegistrationOpening;
    }
}

TournamentHubStatus HubController::WorkOutRunningStatus() const {
    using enum TournamentHubStatus;
    const services::Tournament& tournament = *hub_.tournament;
    const TournamentMatchPtr match = tournament.UserActiveMatch();
    const TournamentMatch::User* me = match ? match->GetMatchUserById(client_.User.UserId) : nullptr;
    // Without a match to play, a user who has no party or has matches ahead sees Started.
    // Otherwise the choice is between waiting for the next phase and waiting for the end.
    if (!me) {
        if (!tournament.Party || tournament.UserHasMatchesAhead) return Started;
        return tournament.UserMayAdvance ? WaitingForNextPhase : WaitingForTournamentToFinish;
    }
    const bool overdue = client_.ServerTime() >= match->Deadline;
    // Past the deadline a match that is still checking in is not treated as closing. There, a user
    // who has checked in gets ResolvingPartiallyFilledMatch, and one who has not is still asked to
    // confirm.
    if (overdue && !IsCheckingIn(match->Status)) return ClosingOverdueMatch;
    if (!me->IsCheckedIn) return WaitingForUserReadyConfirmation;
    return overdue ? ResolvingPartiallyFilledMatch : MatchInProgress;
}

TournamentHubMatchStatus HubController::WorkOutMatchStatus() {
    using enum TournamentHubMatchStatus;
    if (!joined_.handler) return NotInitialized;
    const TournamentMatch& match = *joined_.match;
    const TournamentMatch::User* me = match.GetMatchUserById(client_.User.UserId);
    // The tests run from final to preliminary. Absence and a finished match come before any
    // question about the connection, and a running game comes before the network, so a brief drop
    // does not show as connecting while the session goes on.
    if (me && me->IsAbsent) return PartyNotReadyInTime;
    if (IsOver(match.Status)) return ConnectedMatchFinished;
    if (joined_.handler->IsGameSessionInProgress()) return ConnectedMatchInProgress;
    if (!joined_.handler->IsConnectedToGameServerNetwork()) return ConnectingToGameServerNetwork;
    if (!joined_.handler->IsUserConnectedToMatch(client_.User.UserId)) return ConnectingToMatch;
    if (match.Status == TournamentMatchStatus::GameReady || match.Status == TournamentMatchStatus::GameInProgress) {
        return WorkOutStartStatus();
    }
    // The match is not ready, so the wait for players starts afresh when it becomes so. A lost
    // connection returns further up and leaves the clock running.
    joined_.readySince.reset();
    const auto isMissingMate = [&](const TournamentMatch::User& user) {
        return me && user.TeamId == me->TeamId && !user.IsCheckedIn;
    };
    return std::ranges::any_of(match.Users, isMissingMate) ? ConnectedWaitingForTeamatesToCheckIn
                                                           : ConnectedWaitingForMatchToFill;
}

TournamentHubMatchStatus HubController::WorkOutStartStatus() {
    const TournamentMatch& match = *joined_.match;
    // Set on the first pass only, so that the patience is counted from one fixed moment.
    if (!joined_.readySince) joined_.readySince = client_.ServerTime();
    const bool allThere = std::ranges::all_of(match.Users, [&](const TournamentMatch::User& user) {
        // Users who have not checked in are not waited for.
        return !user.IsCheckedIn || (IsUserConnectedToMatch(user.UserId) && IsUserReadyForMatch(user.UserId));
    });
    // With readySince at 12:00:00 and one checked-in user missing, the status is
    // ConnectedWaitingForStart until 12:00:45 and ConnectedStartingMatch from then on. A match
    // already in progress is started without waiting.
    const bool start = allThere || match.Status == TournamentMatchStatus::GameInProgress ||
                       client_.ServerTime() >= *joined_.readySince + kPatience;
    return start ? TournamentHubMatchStatus::ConnectedStartingMatch
                 : TournamentHubMatchStatus::ConnectedWaitingForStart;
}

std::vector<PartyInvitePtr> HubController::PartyInvites() const {
    std::vector<PartyInvitePtr> invites =
        client_.Notifications.GetNotificationByType(NotificationKind::TournamentPartyInvite);
    // The notifications may hold invites to other tournaments; without a tournament none remain.
    std::erase_if(invites, [&](const PartyInvitePtr& invite) {
        return !hub_.tournament || invite->TournamentId != hub_.tournament->Id;
    });
    return invites;
}

void HubController::JoinTournamentMatch(TournamentMatchPtr match, Watched<ITournamentMatchCallbackHandler> handler) {
    // Without the secret there is no room to go to.
    if (!hub_.initialized || !match || match->Secret.empty() || !handler) return;
    // Replaces the whole record, so the start time, the ready clock and the last reported state of
    // an earlier match do not carry over. It is in place before the handler is called, which may
    // use the controller at once.
    joined_ = {.handler = handler, .match = match};
    hub_.matchStatus = TournamentHubMatchStatus::NotInitialized;  // So that the new match's first status is reported.
    handler->OnJoinTournamentMatch(hub_.tournament, std::move(match), *this);
}

void HubController::LeaveTournamentMatch() {
    // The match is forgotten before the handler hears of it, so the handler may join another one
    // from there. Otherwise the next Service works out NotInitialized and reports that change.
    if (const auto handler = std::exchange(joined_, {}).handler) handler->OnLeaveTournamentMatch();
}

void HubController::SetUserReady() {
    // One check-in at a time: further calls do nothing until the answer clears the flag. The flag
    // is not touched before the hub is initialized.
    if (!hub_.initialized || std::exchange(hub_.checkingIn, true)) return;
    client_.CheckIn(hub_.tournament->Id).Then({&connection_, [this](const Operation<>& checkIn) {
                                                   hub_.checkingIn = false;
                                                   hub_.mayHaveChanged = true;
                                                   if (checkIn.HasError())
                                                       hub_.reported
                                                           .clear();  // The next update makes the screen ask again.
                                               }});
}

bool HubController::IsUserConnectedToMatch(int64_t userId) const {
    return joined_.handler && joined_.handler->IsUserConnectedToMatch(userId);
}

bool HubController::IsUserReadyForMatch(int64_t userId) const {
    return joined_.handler && joined_.handler->IsUserReadyForMatch(userId);
}

}  // namespace fizzwick::services
