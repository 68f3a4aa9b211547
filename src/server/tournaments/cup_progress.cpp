// How a tournament moves on: by its deadlines, by check-ins and by results.

#include <numeric>

#include "server/tournaments/cup.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using enum TournamentMatchStatus;

constexpr auto kCheckInTime = 3min;
constexpr auto kLongestGame = 20min;
constexpr auto kUsualGame = 5min;
constexpr auto kPauseBetweenPhases = 30s;
constexpr int kPointsForWin = 3;
constexpr int kPointsForDraw = 1;

bool Plays(const Side& side) {
    return side.team != kNoTeam && !side.absent;
}

/// Works out what follows from one moment.
class Referee {
public:
    // `now` is the moment of the event, which may lie before the clock's; new deadlines are
    // counted from it.
    Referee(Cup& cup, UtcTime now) : cup_(cup), now_(now) {}

    void Start() {
        // Must come before the erasure, which drops these teams. The users noted here get their
        // fees back in Entrant::Save.
        for (const Team& team : cup_.teams) {
            if (!IsFull(team)) cup_.leftOut.insert(cup_.leftOut.end(), team.users.begin(), team.users.end());
        }
        // After this a team's index is its identity in phases and matches, so removing one later
        // would mix them up.
        std::erase_if(cup_.teams, [&](const Team& team) { return !IsFull(team); });
        cup_.invites.clear();
        cup_.status = cup_.teams.size() < 2 ? TournamentStatus::Canceled : TournamentStatus::Running;
        if (cup_.HasEnded()) return;

        std::vector<int> bySignUp(cup_.teams.size());
        std::iota(bySignUp.begin(), bySignUp.end(), 0);
        BeginPhase(cup_, std::move(bySignUp));
        Settle();
    }

    void BeginNextPhase() {
        cup_.nextPhaseAt.reset();
        std::vector<int> advancing;
        // CurrentPhase is still the one that ended, since BeginPhase has not run. EndPhase gave
        // places to those who stay behind, and the order of the table becomes the new seeding.
        for (const Standing& standing : Standings(cup_, CurrentPhase())) {
            if (cup_.teams[standing.team].finalPlace == 0) advancing.push_back(standing.team);
        }
        BeginPhase(cup_, std::move(advancing));
        Settle();
    }

    /// A team of which nobody has checked in loses. A game that brought no result ends its match as that stands.
    void PassDeadline(Match& match) {
        if (IsCheckingIn(match.status)) {
            for (Side& side : match.sides) side.absent |= Plays(side) && CheckedIn(match, side) == 0;
        }
        // One member who checked in is enough to keep a team in. A best of 3 cut off at 1-0 goes
        // to the leader.
        IsCheckingIn(match.status) && std::ranges::count_if(match.sides, Plays) > 1 ? MakeReady(match)
                                                                                    : End(match, Closed);
        Settle();
    }

    void CheckIn(Match& match, int64_t user) {
        if (!match.IsCheckedIn(user)) match.checkedIn.push_back(user);
        cup_.teams[cup_.TeamOf(user)].appeared = true;
        const auto isComplete = [&](const Side& side) {
            return !Plays(side) || CheckedIn(match, side) == cup_.rules.partySize;
        };
        // Starts early when all members of the playing sides are in. A late check-in for a ready
        // match leaves its deadline alone.
        if (IsCheckingIn(match.status) && std::ranges::all_of(match.sides, isComplete)) MakeReady(match);
    }

    /// A team gets a point for each team that it finished ahead of.
    void CountGame(Match& match, const GameSession& game) {
        // Four teams placed 1 to 4 get 3, 2, 1 and 0. In a pair the winner gets 1, and a tie gives
        // nothing.
        for (Side& side : match.sides) {
            if (!Plays(side)) continue;
            side.gamePoints += static_cast<int>(std::ranges::count_if(match.sides, [&](const Side& other) {
                return Plays(other) && PlaceOf(side, game) < PlaceOf(other, game);
            }));
        }
        for (const GameSession::Stat& stat : game.Stats) {
            if (stat.StatId == GameSession::Stat::kKills)
                match.kills[std::to_string(stat.UserId)] += static_cast<int>(stat.Value);
        }
        ++match.gamesPlayed;
        IsDecided(match) ? End(match, MatchFinished) : OpenCheckIn(match, GameFinished);
        Settle();
    }

private:
    int CurrentPhase() const { return static_cast<int>(cup_.phases.size()); }
    bool IsFull(const Team& team) const { return std::ssize(team.users) == cup_.rules.partySize; }

    int CheckedIn(const Match& match, const Side& side) const {
        const auto& users = cup_.teams[side.team].users;
        return static_cast<int>(std::ranges::count_if(users, [&](int64_t user) { return match.IsCheckedIn(user); }));
    }

    /// That of its best member.
    int PlaceOf(const Side& side, const GameSession& game) const {
        // A team with nobody in the game keeps this value and so ranks behind those who played.
        int place = std::numeric_limits<int>::max();
        for (const GameSession::User& user : game.Users) {
            if (cup_.TeamOf(user.UserId) == side.team) place = std::min(place, user.Place);
        }
        return place;
    }

    /// A bracket needs a winner, so there a tie is played on, within reason.
    bool IsDecided(const Match& match) const {
        std::vector<int> points;
        for (const Side& side : match.sides) {
            if (Plays(side)) points.push_back(side.gamePoints);
        }
        std::ranges::sort(points, std::greater());
        // There are at least two scores, because a match with fewer playing sides is closed before
        // a game.
        const int lead = points[0] - points[1];
        const int gamesLeft = match.bestOf - match.gamesPlayed;
        // A pair can stop early: at 2-0 in a best of 3 the lead of 2 exceeds the 1 game left.
        // Among more teams one game can bring several points, so the full number is played.
        if (gamesLeft > 0) return points.size() == 2 && lead > gamesLeft;
        // A tied bracket match goes on for at most two more games, after which End picks a winner.
        return lead > 0 || !cup_.RulesOf(match.phase).IsBracket() || match.gamesPlayed >= match.bestOf + 2;
    }

    void OpenCheckIn(Match& match, TournamentMatchStatus status) const {
        match.status = status;
        match.deadline = now_ + kCheckInTime;
        // Each game needs a fresh check-in; otherwise PassDeadline would count those from the game
        // before.
        match.checkedIn.clear();
    }

    void MakeReady(Match& match) const {
        match.status = GameReady;
        match.deadline = now_ + kLongestGame;
    }

    void End(Match& match, TournamentMatchStatus status) const {
        match.status = status;
        std::vector<Side*> leaders;
        for (Side& side : match.sides) {
            if (!Plays(side)) continue;
            // Four sides get 3, 2, 1 and 0 by place, and six get 3, 2, 1, 0, 0 and 0. The leaders'
            // points are set again below. With no playing side there is no leader, and nobody
            // wins.
            const auto ahead = std::ranges::count_if(
                match.sides, [&](const Side& other) { return Plays(other) && other.gamePoints > side.gamePoints; });
            if (ahead == 0) leaders.push_back(&side);
            // Among several teams, each place that is not the last is worth a point more than the next.
            side.matchPoints =
                std::max(0, std::min<int>(kPointsForWin, std::ssize(match.sides) - 1) - static_cast<int>(ahead));
        }
        if (leaders.size() > 1 && cup_.RulesOf(match.phase).IsBracket()) {
            std::ranges::sort(leaders, {}, &Side::team);  // The earlier sign-up goes on.
            for (Side* side : leaders) side->matchPoints = 0;
            leaders.resize(1);
        }
        for (Side* leader : leaders) {
            leader->won = leaders.size() == 1;
            leader->matchPoints = leader->won ? kPointsForWin : kPointsForDraw;
        }
    }

    /// Opens every match that can be opened, and ends the phase when none is left.
    void Settle() {
        // Drawing a round appends to cup_.matches and can move them, so callers must not use a
        // Match& after Settle.
        do {
            // A match depends only on those before it in the list.
            for (Match& match : cup_.matches) {
                // Opening may end a match at once, as with a bye, and then a later one can open in
                // the same pass.
                if (match.status == Created && FillSides(match) && TeamsAreFree(match)) Open(match);
            }
            if (!std::ranges::all_of(cup_.matches, &Match::IsOver)) return;
        } while (DrawArenaRound(cup_));
        EndPhase();
    }

    bool FillSides(Match& match) const {
        for (Side& side : match.sides) {
            if (!side.from || !cup_.matches[*side.from].IsOver()) continue;
            const std::vector<Side>& earlier = cup_.matches[*side.from].sides;
            const auto source = std::ranges::find_if(
                earlier, [&](const Side& each) { return each.team != kNoTeam && each.won != side.fromLoser; });
            // The new Side has no `from`, so a side is filled once. A bye has no loser, so whoever
            // waits for one gets kNoTeam.
            side = {.team = source == earlier.end() ? kNoTeam : source->team};
        }
        return std::ranges::none_of(match.sides, [](const Side& side) { return side.from.has_value(); });
    }

    bool TeamsAreFree(const Match& match) const {
        // A round robin is drawn whole, so this holds back a team's next match until its earlier
        // ones are over. The const data() gives a pointer of the same type as &match.
        return std::none_of(std::as_const(cup_.matches).data(), &match, [&](const Match& earlier) {
            return !earlier.IsOver() && std::ranges::any_of(match.sides, [&](const Side& side) {
                return earlier.SideOf(side.team) != nullptr;
            });
        });
    }

    void Open(Match& match) {
        if (cup_.RulesOf(match.phase).maxLoses > 0) {
            // A team can reach maxLoses with matches still drawn for it. It is marked absent in
            // them, so a lone opponent wins unplayed.
            for (const Standing& standing : Standings(cup_, match.phase)) {
                for (Side& side : match.sides) side.absent |= standing.out && side.team == standing.team;
            }
        }
        std::ranges::count_if(match.sides, Plays) > 1 ? OpenCheckIn(match, WaitingForOpponent) : End(match, Closed);
    }

    /// Those who do not go on get their final places. A bracket's losers go on if there is room for them.
    void EndPhase() {
        const PhaseRules& rules = cup_.RulesOf(CurrentPhase());
        const std::vector<Standing> table = Standings(cup_, CurrentPhase());
        const bool last = cup_.phases.size() == cup_.rules.phases.size();
        const int eligible = static_cast<int>(
            std::ranges::count_if(table, [&](const Standing& each) { return rules.IsBracket() || !each.out; }));
        int advancing = last ? 0 : std::min(cup_.RulesOf(CurrentPhase() + 1).teams, eligible);
        // A phase needs two teams, so with fewer the cup ends here, even before its last phase.
        if (advancing < 2) advancing = 0;

        int place = advancing;
        int taken = 0;
        for (const Standing& standing : table) {
            // In a table of groups a team that is out may stand above one still in, so this counts
            // those taken instead of cutting at a position.
            if (taken < advancing && (rules.IsBracket() || !standing.out)) {
                ++taken;
            } else {
                ++place;
                // Take an 8-team single elimination with 3 going on: both beaten semifinalists
                // have top 3, one advances, and the other gets max(3, 4) = 4. Outside brackets the
                // places just count up.
                cup_.teams[standing.team].finalPlace =
                    rules.IsBracket() ? std::max(standing.top, advancing + 1) : place;
            }
        }
        if (advancing == 0) {
            cup_.status = TournamentStatus::Finished;
        } else {
            cup_.nextPhaseAt = now_ + kPauseBetweenPhases;
        }
    }

    Cup& cup_;
    UtcTime now_;
};

Match* NextDue(Cup& cup, UtcTime now) {
    // The earliest deadline wins, so that events happen in order; on a tie it is the earlier match
    // in the list.
    Match* due = nullptr;
    for (Match& match : cup.matches) {
        if (match.IsOver() || match.status == Created || match.deadline > now) continue;
        if (!due || match.deadline < due->deadline) due = &match;
    }
    return due;
}

}  // namespace

// Each step happens at its own time rather than at `now`, so it makes no difference how often anybody asks.
void Advance(Cup& cup, UtcTime now) {
    // A canceled cup has no phases either, so without HasEnded it would start over. The tests run
    // from early to late, and the last that holds decides.
    if (cup.phases.empty() && !cup.HasEnded()) {
        if (now >= cup.SignUpOpens()) cup.status = TournamentStatus::InvitationOpen;
        if (now >= cup.SignUpCloses()) cup.status = TournamentStatus::InvitationClose;
        if (const UtcTime start = cup.start + kTournamentStartDelay; now >= start) Referee(cup, start).Start();
    }
    // One event a pass, as each can set another that is already due: a check-in that ended at
    // 12:03, read at 12:30, sets a game deadline of 12:23 for the next pass.
    while (cup.status == TournamentStatus::Running) {
        if (Match* match = NextDue(cup, now)) {
            Referee(cup, match->deadline).PassDeadline(*match);
        } else if (cup.nextPhaseAt && *cup.nextPhaseAt <= now) {
            // The time is passed by value, since BeginNextPhase resets nextPhaseAt first.
            Referee(cup, *cup.nextPhaseAt).BeginNextPhase();
        } else {
            return;
        }
    }
}

void CheckIn(Cup& cup, Match& match, int64_t user, UtcTime now) {
    Referee(cup, now).CheckIn(match, user);
}

// `match` must be an element of cup.matches, or Settle would not see its result. Overdue deadlines
// are left to Advance, so that has to come first.
void CountGame(Cup& cup, Match& match, const GameSession& game, UtcTime now) {
    Referee(cup, now).CountGame(match, game);
}

UtcTime GuessNextPhase(const Cup& cup, UtcTime now) {
    if (cup.nextPhaseAt) return *cup.nextPhaseAt;
    const auto open = std::ranges::find_if(
        cup.matches, [](const Match& match) { return !match.IsOver() && match.status != Created; });
    if (open == cup.matches.end()) return std::min(now, cup.start);
    // From a deadline rather than from now, so that the guess holds still between events.
    const UtcTime began = open->deadline - (IsCheckingIn(open->status) ? kCheckInTime : kLongestGame);
    // With 3 rounds and an open best of 3 in round 2, this is 2 * 3 * 5 minutes plus the pause:
    // 30.5 minutes after it began.
    return began + (cup.phases.back().rounds - open->round + 1) * open->bestOf * kUsualGame + kPauseBetweenPhases;
}

}  // namespace fizzwick::server
