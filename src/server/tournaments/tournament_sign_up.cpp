/*
 * Signs users up, invites others into their parties, takes the answers and lets users leave, all
 * while registration is open. Everybody who is signed up is in exactly one team, if only a team of
 * one, and the first user of a team leads it. Each handler loads the cup, changes teams and
 * invitations in memory and saves at the end; a refusal on the way is thrown before the save. Fees
 * are charged on entering and given back on leaving the tournament, but moving between parties
 * costs nothing.
 */
#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/tournaments/cup_views.h"
#include "server/tournaments/tournament_routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr int kMostOpenInvitesPerUser = 10;

void Expect(bool condition, std::string_view otherwise) {
    // The text goes in as an argument, so braces in it would not be read as a format.
    if (!condition) throw Refusal(ErrorCode::NotAllowed, "{}", otherwise);
}

void ExpectOpen(const Cup& cup) {
    Expect(cup.status == TournamentStatus::InvitationOpen, "Registration is not open.");
}

bool HasRoom(const Cup& cup, int team) {
    // The team is checked first, because kNoTeam must not be used as an index.
    return team != kNoTeam && std::ssize(cup.teams[team].users) < cup.rules.partySize;
}

// Charges the fee only after all conditions hold, then puts the user into a new team of one.
// Saving the cup is left to the caller.
void Enter(Cup& cup, const Entrant& user) {
    ExpectOpen(cup);
    Expect(cup.TeamOf(user.id) == kNoTeam, "You are already signed up.");
    Expect(std::ranges::count(cup.declined, user.id) == 0, "You have signed out of this tournament.");
    Expect(!user.Administers(cup), "Administrators cannot take part.");
    Expect(cup.rules.invitesUpToPlace == 0 || user.IsInvitedTo(cup), "This tournament is only for invited players.");
    Expect(cup.SignedUp() < cup.rules.Capacity(), "The tournament is full.");
    if (cup.rules.properties.contains("requiresQuilloId")) {
        Expect(user.player.store
                   .QueryOne("SELECT 1 FROM players WHERE id = ? AND display_name IS NOT NULL", {user.player.id})
                   .has_value(),
               "Register an account to take part.");
    }
    Inventory(user.player).Charge(kTickets, cup.rules.fee);
    cup.teams.push_back({{user.id}});
}

/// Its invitations go with it, since they were into the party that it leaves.
void LeaveTeam(Cup& cup, int64_t user) {
    std::erase(cup.teams[cup.TeamOf(user)].users, user);
    // Taking out an empty team moves the later ones down, so any team index from before this call
    // may be wrong and must be looked up again with TeamOf. Callers make sure that registration is
    // still open.
    std::erase_if(cup.teams, [](const Team& team) { return team.users.empty(); });
    std::erase_if(cup.invites, [&](const PartyInvite& invite) { return invite.from == user; });
}

TournamentSnapshot SignUp(Player& player, const SignUpForTournament& request) {
    const Entrant user(player);
    Cup cup = user.Load(request.TournamentId);
    Enter(cup, user);
    user.Save(cup, cup.status);
    return SnapshotOf(cup, user);
}

TournamentCreatePartyInviteStatus Invite(Player& player, const InviteToTournamentParty& request) {
    const Entrant user(player);
    std::optional<Cup> cup = user.Find(request.TournamentId);
    if (!cup) return TournamentCreatePartyInviteStatus::InvalidTournamentId;
    ExpectOpen(*cup);
    Expect(HasRoom(*cup, cup->TeamOf(user.id)), "You have no party with a free slot.");

    // The opposite of the number shown to users: 1007 stands for user 7. The nickname must match
    // as well, so a mistyped number is unlikely to reach a stranger.
    const int64_t guest = int64_t{request.Hash} - kFirstNickHash;
    Expect(player.store.QueryOne("SELECT 1 FROM tournament_users WHERE id = ? AND nick = ?", {guest, request.Nick})
               .has_value(),
           "There is no player of that name and number.");
    // The inviting user has a team by now, so this also stops users from inviting themselves.
    Expect(cup->TeamOf(guest) != cup->TeamOf(user.id), "That player is already in your party.");
    const auto isSame = [&](const PartyInvite& invite) { return invite.from == user.id && invite.to == guest; };
    // Inviting the same player twice adds nothing and still succeeds.
    if (std::ranges::none_of(cup->invites, isSame)) {
        Expect(std::ranges::count(cup->invites, user.id, &PartyInvite::from) < kMostOpenInvitesPerUser &&
                   cup->invitesMade + 1 < kIdsPerCup,
               "Too many invitations are waiting for an answer.");
        // The third invitation of cup 5 gets the id 5 * kIdsPerCup + 3, and Answer divides by
        // kIdsPerCup to get back to cup 5. The check on invitesMade keeps the number below
        // kIdsPerCup, so that it never runs into the next cup's ids.
        cup->invites.push_back({cup->id * kIdsPerCup + ++cup->invitesMade, user.id, guest});
        user.Save(*cup, cup->status);
    }
    return TournamentCreatePartyInviteStatus::Ok;
}

TournamentSnapshot Answer(Player& player, const AnswerTournamentPartyInvite& request) {
    const Entrant user(player);
    Cup cup = user.Load(request.PartyInviteId / kIdsPerCup);
    const auto invite = std::ranges::find(cup.invites, request.PartyInviteId, &PartyInvite::id);
    Expect(invite != cup.invites.end() && invite->to == user.id, "That invitation is no longer valid.");
    // Copied before the erase, after which the iterator is no longer valid.
    const int64_t host = invite->from;
    cup.invites.erase(invite);

    // Declining works even when registration has closed. Accepting merely drops the invitation if
    // both are in the same team already, or if neither is signed up any more.
    if (request.Accept && cup.TeamOf(host) != cup.TeamOf(user.id)) {
        ExpectOpen(cup);
        Expect(HasRoom(cup, cup.TeamOf(host)), "That party is full.");
        // A guest who is new to the tournament goes through all the checks of Enter and pays
        // there, getting a team of one that LeaveTeam dissolves again at once. One who is signed
        // up already only moves and does not pay twice.
        if (cup.TeamOf(user.id) == kNoTeam) Enter(cup, user);
        LeaveTeam(cup, user.id);
        // The host's team is looked up again, since LeaveTeam may have moved it.
        cup.teams[cup.TeamOf(host)].users.push_back(user.id);
    }
    user.Save(cup, cup.status);
    return SnapshotOf(cup, user);
}

TournamentRemoveUserStatus Remove(Player& player, const RemoveFromTournamentParty& request) {
    using enum TournamentRemoveUserStatus;
    const Entrant user(player);
    Cup cup = user.Load(request.TournamentId);
    const int team = cup.TeamOf(request.UserId);
    if (cup.status != TournamentStatus::InvitationOpen) return TournamentRegistrationClosed;
    if (team == kNoTeam) return UserIsNotSignedUp;
    // Users can take themselves out; only the leader can take out others.
    if (request.UserId != user.id && cup.teams[team].users.front() != user.id) return UserIsNotPartyLeader;

    // Read before LeaveTeam, which may remove the team.
    const bool wasAlone = cup.teams[team].users.size() == 1;
    LeaveTeam(cup, request.UserId);
    if (wasAlone) {
        // A user alone in a team can only have been taken out by themselves, so user.id is the one
        // who leaves. Being on this list keeps them from signing up again.
        cup.declined.push_back(user.id);
        Inventory(player).Credit(kTickets, cup.rules.fee);
    } else {
        // Leaving a party of several does not leave the tournament: the user goes on in a team of
        // one and the fee stays paid. If it was the leader, the next in the old team leads it.
        cup.teams.push_back({{request.UserId}});
    }
    user.Save(cup, cup.status);
    return Ok;
}

}  // namespace

void AddTournamentSignUpRoutes(Routes& routes) {
    routes.Add(SignUp);
    routes.Add(Invite);
    routes.Add(Answer);
    routes.Add(Remove);
}

}  // namespace fizzwick::server
