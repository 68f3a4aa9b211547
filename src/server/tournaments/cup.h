#pragma once

// One tournament as the server keeps it: a single record, read and written whole. It knows nothing of accounts or the
// store, and moves only when it is told the time.

#include "server/tournaments/series.h"

namespace fizzwick::server {

/// Where a team has no index: an empty side of a match.
constexpr int kNoTeam = -1;

/// A tournament's id times this, plus a number of its own, is the id of one of its matches or invitations.
constexpr int64_t kIdsPerCup = 100'000;

/// A party while sign-up lasts, and a team after that. Its first user leads it.
struct Team {
    std::vector<int64_t> users;
    /// It checked in at least once. Only then can it win a prize.
    bool appeared = false;
    /// 0 until it is certain.
    int finalPlace = 0;

    void Members(JsonMembers& member) {
        member("users", users);
        member("appeared", appeared);
        member("finalPlace", finalPlace);
    }
};

struct PartyInvite {
    int64_t id = 0;
    int64_t from = 0;
    int64_t to = 0;

    void Members(JsonMembers& member) {
        member("id", id);
        member("from", from);
        member("to", to);
    }
};

struct Side {
    /// An index into the cup's teams.
    int team = kNoTeam;
    /// In a bracket: the index of the match whose winner, or loser, is yet to take this side.
    std::optional<int> from;
    bool fromLoser = false;
    bool absent = false;
    bool won = false;
    int gamePoints = 0;
    int matchPoints = 0;

    void Members(JsonMembers& member) {
        member("team", team);
        member("from", from);
        member("fromLoser", fromLoser);
        member("absent", absent);
        member("won", won);
        member("gamePoints", gamePoints);
        member("matchPoints", matchPoints);
    }
};

struct Match {
    int phase = 0;
    int round = 0;
    int number = 0;
    int group = 0;
    bool loserBracket = false;
    bool merging = false;
    int bestOf = 1;
    std::vector<Side> sides;
    services::TournamentMatchStatus status = services::TournamentMatchStatus::Created;
    UtcTime deadline{};
    int gamesPlayed = 0;
    std::string secret;
    std::vector<int64_t> checkedIn;
    /// By user id.
    std::map<std::string, int> kills;

    /// Null when the team is not in it.
    const Side* SideOf(int team) const;
    bool IsOver() const { return services::IsOver(status); }
    bool IsCheckedIn(int64_t user) const { return std::ranges::count(checkedIn, user) > 0; }

    void Members(JsonMembers& member) {
        member("phase", phase);
        member("round", round);
        member("number", number);
        member("group", group);
        member("loserBracket", loserBracket);
        member("merging", merging);
        member("bestOf", bestOf);
        member("sides", sides);
        member("status", status);
        member("deadline", deadline);
        member("gamesPlayed", gamesPlayed);
        member("secret", secret);
        member("checkedIn", checkedIn);
        member("kills", kills);
    }
};

struct Phase {
    /// The teams that entered it, best seed first.
    std::vector<int> teams;
    int rounds = 0;

    void Members(JsonMembers& member) {
        member("teams", teams);
        member("rounds", rounds);
    }
};

/// A team's line in a phase's table.
struct Standing {
    int team = kNoTeam;
    int group = 0;
    int points = 0;
    int wins = 0;
    int loses = 0;
    int gamePoints = 0;
    int lastRound = 0;

    /// It has lost as often as the phase allows.
    bool out = false;

    /// In its group. Teams that went equally far in a bracket share a range.
    int top = 0;
    int bottom = 0;
};

struct Cup {
    int64_t id = 0;
    /// A copy, so that a change to the file cannot upset a tournament that is under way.
    SeriesRules rules;
    UtcTime start{};
    services::TournamentStatus status = services::TournamentStatus::NotStarted;
    std::vector<Team> teams;
    std::vector<PartyInvite> invites;
    int invitesMade = 0;
    /// Users who signed out, and users whose party was not full at the start.
    std::vector<int64_t> declined;
    std::vector<int64_t> leftOut;
    std::vector<Phase> phases;
    std::vector<Match> matches;
    /// Set during the pause after a phase.
    std::optional<UtcTime> nextPhaseAt;

    UtcTime SignUpOpens() const { return start - std::chrono::minutes(rules.signUpMinutes); }
    UtcTime SignUpCloses() const { return start - std::chrono::seconds(30); }
    bool HasEnded() const;

    /// kNoTeam for a user who is in none.
    int TeamOf(int64_t user) const;
    int SignedUp() const;

    /// The one that the team has to check in for, or to play. Null without one.
    const Match* ActiveMatchOf(int team) const;
    int64_t IdOf(const Match& match) const { return id * kIdsPerCup + (&match - matches.data()) + 1; }
    Match* FindMatch(int64_t matchId);
    const PhaseRules& RulesOf(int phase) const { return rules.phases[phase - 1]; }

    void Members(JsonMembers& member) {
        member("id", id);
        member("rules", rules);
        member("start", start);
        member("status", status);
        member("teams", teams);
        member("invites", invites);
        member("invitesMade", invitesMade);
        member("declined", declined);
        member("leftOut", leftOut);
        member("phases", phases);
        member("matches", matches);
        member("nextPhaseAt", nextPhaseAt);
    }
};

// cup_draw.cpp: who plays whom.

int RoundsFor(const PhaseRules& rules, int teams);
int GroupsFor(const PhaseRules& rules, int teams);
int BestOf(const PhaseRules& rules, int round, int rounds);

/// Adds the next phase, with these teams in the order of their seeds.
void BeginPhase(Cup& cup, std::vector<int> teams);

/// Adds an arena's next round, if it has one and two teams are left for it.
bool DrawArenaRound(Cup& cup);

// cup_standings.cpp

/// Best first: all the groups' firsts, then their seconds, and so on.
std::vector<Standing> Standings(const Cup& cup, int phase);

// cup_progress.cpp

/// Carries out, in order, everything that was due up to `now`.
void Advance(Cup& cup, UtcTime now);

/// Both expect a cup that has been advanced to `now`, and leave it so.
void CheckIn(Cup& cup, Match& match, int64_t user, UtcTime now);
void CountGame(Cup& cup, Match& match, const services::GameSession& game, UtcTime now);

/// When the current phase should end at the usual pace.
UtcTime GuessNextPhase(const Cup& cup, UtcTime now);

}  // namespace fizzwick::server
