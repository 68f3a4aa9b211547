/*
 * Builds the messages that show a cup to one viewer: the summary, the details with their phases,
 * match records, scores, party invitations, and the snapshot that joins them. Everything is
 * computed anew from a const Cup, and the viewer decides which fields are filled. Teams are
 * indices into cup.teams, with kNoTeam for a viewer who is not signed up, while phases count from
 * 1, so phase id n is cup.phases[n - 1]. SnapshotOf calls the other builders, and most details
 * about the viewer's own team rest on StandingOf, which looks up one row of the phase's table.
 */
#include "server/tournaments/cup_views.h"

namespace fizzwick::server {
namespace {

using namespace services;

// The leader is whoever stands first in team.users. users.empty() is read before the new element
// goes in, so it is true for the first one only, and the order of team.users must be kept wherever
// a party changes.
std::vector<TournamentParty::User> UsersOf(const Team& team, const Entrant& viewer) {
    std::vector<TournamentParty::User> users;
    users.reserve(team.users.size());
    for (const int64_t user : team.users) {
        users.push_back({.UserId = user, .Nick = viewer.NickOf(user), .IsPartyLeader = users.empty()});
    }
    return users;
}

// The order of the checks decides: a place in a team outranks the lists of those who declined or
// were left out, and those outrank an open invitation. A cup without invitesUpToPlace gives
// nothing to a viewer who is in none of them.
std::optional<TournamentInvite> InviteOf(const Cup& cup, const Entrant& viewer) {
    if (const int team = cup.TeamOf(viewer.id); team != kNoTeam) {
        return {
            {TournamentUserStatus::Confirmed, cup.teams[team].finalPlace, cup.status == TournamentStatus::Finished}};
    }
    if (std::ranges::count(cup.declined, viewer.id)) return {{TournamentUserStatus::Declined}};
    if (std::ranges::count(cup.leftOut, viewer.id)) return {{TournamentUserStatus::PartyNotFull}};
    if (cup.rules.invitesUpToPlace > 0 && viewer.IsInvitedTo(cup)) return {{TournamentUserStatus::Invited}};
    return std::nullopt;
}

// Takes the top row of the last phase's standings, but names it the winner only if that team has
// final place 1 and has appeared. A finished cup can therefore have no winner.
std::optional<TournamentScore> WinnerOf(const Cup& cup, const Entrant& viewer) {
    if (cup.status != TournamentStatus::Finished) return std::nullopt;
    const Standing best = Standings(cup, static_cast<int>(cup.phases.size())).front();
    const Team& team = cup.teams[best.team];
    return team.finalPlace == 1 && team.appeared ? std::optional(ScoreOf(cup, best, viewer)) : std::nullopt;
}

// Callers have found a standing in a begun phase first, so cup.phases is not empty here and back()
// is valid.
bool HasMatchesAhead(const Cup& cup, const Standing& standing) {
    const int phase = static_cast<int>(cup.phases.size());
    if (standing.out || cup.nextPhaseAt || cup.HasEnded()) return false;
    // Outside a round robin the rounds tell: a team whose last round is 2 of 3 has more to come.
    // In a round robin the team's own unfinished matches are looked for instead.
    if (cup.RulesOf(phase).type != TournamentPhaseType::RoundRobin)
        return standing.lastRound < cup.phases.back().rounds;
    return std::ranges::any_of(cup.matches,
                               [&](const Match& match) { return !match.IsOver() && match.SideOf(standing.team); });
}

// Gives nothing for phase 0, which is the current phase id before the first phase begins, for a
// phase yet to begin, and for a team that is not in the table.
std::optional<Standing> StandingOf(const Cup& cup, int phase, int team) {
    if (phase < 1 || phase > std::ssize(cup.phases)) return std::nullopt;
    const std::vector<Standing> table = Standings(cup, phase);
    const auto standing = std::ranges::find(table, team, &Standing::team);
    return standing == table.end() ? std::nullopt : std::optional(*standing);
}

TournamentPhase PhaseOf(const Cup& cup, int id, int team) {
    const PhaseRules& rules = cup.RulesOf(id);
    // A begun phase counts the teams that really entered, a later one those its rules allow. With
    // room for 8 teams of 2 but only 6 entered, MaxTeams is 6 and MaxPlayers 12; groups and rounds
    // follow from the same number.
    const int teams = id <= std::ssize(cup.phases) ? static_cast<int>(cup.phases[id - 1].teams.size()) : rules.teams;
    const int groups = GroupsFor(rules, teams);
    // GroupSize is rounded up to fit the largest group: 10 teams in 4 groups give (10 + 3) / 4 =
    // 3.
    TournamentPhase phase{.Id = id,
                          .Type = rules.type,
                          .MaxTeams = teams,
                          .MaxPlayers = teams * cup.rules.partySize,
                          .MaxTeamsPerMatch = rules.teamsPerMatch,
                          .MaxLoses = rules.maxLoses,
                          .GroupCount = groups,
                          .GroupSize = (teams + groups - 1) / groups};
    for (int round = 1, rounds = RoundsFor(rules, teams); round <= rounds; ++round) {
        phase.Rounds.push_back({round, BestOf(rules, round, rounds)});
    }
    if (const std::optional<Standing> own = StandingOf(cup, id, team)) {
        phase.UserIsParticipating = true;
        phase.UserGroupId = own->group;
        phase.UserPositionTop = own->top;
        phase.UserPositionBottom = own->bottom;
        phase.UserPoints = own->points;
        phase.UserLoses = own->loses;
        // An earlier phase is over for everybody; the current one is over for a team with no
        // matches ahead. A team that is still in then counts as having played all rounds, even if
        // its own last round was an earlier one, while a team that is out keeps the round it got
        // to.
        const bool done = id < std::ssize(cup.phases) || !HasMatchesAhead(cup, *own);
        phase.UserPlayedRoundCount = done && !own->out ? static_cast<int>(phase.Rounds.size()) : own->lastRound;
    }
    return phase;
}

// Lists every phase of the rules, begun or not, so that the viewer sees the whole course.
// CurrentPhaseId is the number of begun phases, and as long as that is 0 the next phase is the
// start of the cup itself.
TournamentDetails DetailsOf(const Cup& cup, const Entrant& viewer) {
    const int team = cup.TeamOf(viewer.id);
    TournamentDetails details{.Description = cup.rules.description,
                              .AdditionalDescription = cup.rules.additionalDescription,
                              .Prizes = cup.rules.prizes,
                              .CurrentPhaseId = static_cast<int>(cup.phases.size()),
                              .NextPhase = cup.phases.empty() ? cup.start : GuessNextPhase(cup, viewer.now)};
    for (int id = 1; id <= std::ssize(cup.rules.phases); ++id) details.Phases.push_back(PhaseOf(cup, id, team));
    if (const Match* match = cup.ActiveMatchOf(team)) details.UserActiveMatchId = cup.IdOf(*match);
    if (const std::optional<Standing> own = StandingOf(cup, details.CurrentPhaseId, team)) {
        details.UserHasMatchesAhead = HasMatchesAhead(cup, *own);
        // Needs both a phase still to begin and a team without a final place, which is 0 until one
        // is given.
        details.UserMayAdvance = cup.phases.size() < cup.rules.phases.size() && cup.teams[team].finalPlace == 0;
    }
    return details;
}

}  // namespace

// The viewer's own invitation status and party go into the same message as the public facts. Party
// stays at its default for a viewer without a team.
TournamentSummary SummaryOf(const Cup& cup, const Entrant& viewer) {
    const SeriesRules& rules = cup.rules;
    TournamentSummary summary{.Id = cup.id,
                              .TournamentName = rules.name,
                              .IconUrl = rules.iconUrl,
                              .ImageUrl = rules.imageUrl,
                              .Status = cup.status,
                              .InvitationOpenTime = cup.SignUpOpens(),
                              .InvitationCloseTime = cup.SignUpCloses(),
                              .Time = cup.start,
                              .PartySize = rules.partySize,
                              .CurrentInvites = cup.SignedUp(),
                              .MaxInvites = rules.Capacity(),
                              .IsInvitationOnly = rules.invitesUpToPlace > 0,
                              .IsAdministrator = viewer.Administers(cup),
                              .CustomProperties = {rules.properties},
                              .Invite = InviteOf(cup, viewer),
                              .Winner = WinnerOf(cup, viewer)};
    if (rules.fee > 0) summary.EntryFee.Items.push_back({std::string(kTickets), rules.fee});
    if (const int team = cup.TeamOf(viewer.id); team != kNoTeam) {
        summary.Party = {cup.teams[team].users.front() == viewer.id, UsersOf(cup.teams[team], viewer)};
    }
    return summary;
}

MatchRecord ViewOf(const Cup& cup, const Match& match, const Entrant& viewer) {
    // Only the users of a side and the cup's administrators get the secret, from which the names
    // of the game rooms are made; for others it is empty.
    const bool admitted = match.SideOf(cup.TeamOf(viewer.id)) || viewer.Administers(cup);
    MatchRecord view{.Id = cup.IdOf(match),
                     .PhaseId = match.phase,
                     .RoundId = match.round,
                     .MatchId = match.number,
                     .Status = match.status,
                     .Secret = admitted ? match.secret : "",
                     .CurrentGameCount = match.gamesPlayed,
                     .MaxGameCount = match.bestOf,
                     .Deadline = match.deadline,
                     .InLoserBracket = match.loserBracket,
                     .Merging = match.merging};
    uint8_t teamId = 0;
    for (const Side& side : match.sides) {
        // Counted before empty sides are skipped, so a team's number is its position in the match:
        // with the second of three sides empty, the others are 1 and 3.
        ++teamId;
        if (side.team == kNoTeam) continue;
        const std::vector<int64_t>& users = cup.teams[side.team].users;
        // Adds one for each team with at least one user checked in, however many of them are.
        view.PartiallyCheckedInTeamCount +=
            std::ranges::any_of(users, [&](int64_t user) { return match.IsCheckedIn(user); });
        for (const int64_t user : users) {
            // The kills are kept under the user's id as text; a user without an entry has none.
            const auto kills = match.kills.find(std::to_string(user));
            view.Users.push_back({user, teamId, viewer.NickOf(user), match.IsCheckedIn(user), side.absent, side.won,
                                  kills == match.kills.end() ? 0 : kills->second, side.gamePoints, side.matchPoints});
        }
    }
    return view;
}

TournamentScore ScoreOf(const Cup& cup, const Standing& standing, const Entrant& viewer) {
    return {standing.top, standing.points, standing.wins, standing.loses, UsersOf(cup.teams[standing.team], viewer)};
}

TournamentSnapshot SnapshotOf(const Cup& cup, const Entrant& viewer, int64_t watchedMatchId) {
    TournamentSnapshot snapshot{SummaryOf(cup, viewer), DetailsOf(cup, viewer), {}, InvitesFor(cup, viewer)};
    const int team = cup.TeamOf(viewer.id);
    for (const Match& match : cup.matches) {
        // The watched match is added even when the viewer does not play in it. ViewOf still
        // decides whether its secret is shown.
        if (match.SideOf(team) || cup.IdOf(match) == watchedMatchId)
            snapshot.Matches.push_back(ViewOf(cup, match, viewer));
    }
    return snapshot;
}

std::vector<TournamentPartyInviteNotification> InvitesFor(const Cup& cup, const Entrant& viewer) {
    std::vector<TournamentPartyInviteNotification> notifications;
    for (const PartyInvite& invite : cup.invites) {
        // An invitation left in the cup after registration closes is no longer shown, since it
        // could not be accepted any more.
        if (invite.to != viewer.id || cup.status != TournamentStatus::InvitationOpen) continue;
        notifications.push_back({cup.id, invite.id, viewer.NickOf(invite.from)});
    }
    return notifications;
}

}  // namespace fizzwick::server
