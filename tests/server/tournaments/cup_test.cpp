/*
 * Plays whole tournaments against the cup rules alone, with no server and with time that moves
 * only when a test moves it. The fixture holds one cup and the current time: SignUp builds the cup
 * and lets the start delay pass, CheckInAll and Play act on one match by its index, and PlayOut
 * repeats both until the cup has ended. Pass writes the cup to JSON and reads it back before
 * advancing it, so state that the JSON left out would be missing from the next step.
 */
#include "server/tournaments/cup.h"

#include <gmock/gmock.h>

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using enum TournamentPhaseType;

struct Field {
    const char* name;
    std::vector<PhaseRules> phases;
    int teams;

    /// Teams that never check in.
    std::set<int> absent;

    /// By team. The later a team signed up, the stronger it plays, so the seeds are always upset.
    std::vector<int> places;
    int partySize = 1;
};

class Cups : public testing::Test {
protected:
    void SignUp(const std::vector<PhaseRules>& phases, int teams, int partySize = 1) {
        // Replaces the whole cup while the time runs on, so a test can call this again for its
        // next field.
        cup = {.id = 1, .rules = {.signUpMinutes = 10, .partySize = partySize, .phases = phases}, .start = now};
        for (int team = 0; team < teams; ++team) {
            cup.teams.emplace_back();
            // Team 0 of a party of two gets users 100 and 101, team 1 gets 200 and 201.
            for (int member = 0; member < partySize; ++member)
                cup.teams.back().users.push_back(100 * (team + 1) + member);
        }
        Pass(kTournamentStartDelay);
    }

    /// By way of its stored form, as after a restart.
    void Pass(Duration time) {
        cup = ReadJson<Cup>(WriteJson(cup));
        Advance(cup, now += time);
    }

    void CheckInAll(size_t index, const std::set<int>& absent = {}) {
        // CheckIn is handed the match itself to change, so the loop walks a copy of its sides.
        for (const Side& side : std::vector(cup.matches[index].sides)) {
            if (side.team == kNoTeam || side.absent || absent.contains(side.team)) continue;
            for (const int64_t user : cup.teams[side.team].users) CheckIn(cup, cup.matches[index], user, now);
        }
    }

    void Play(size_t index, const std::function<int(int team)>& placeOf) {
        GameSession game;
        // Only users who checked in appear in the result. Members of one party all get their
        // team's place.
        for (const int64_t user : cup.matches[index].checkedIn)
            game.Users.push_back({user, 0, placeOf(cup.TeamOf(user))});
        CountGame(cup, cup.matches[index], game, now);
    }

    void PlayOut(const std::set<int>& absent) {
        // The limit of 300 simulated minutes keeps a cup that never ends from hanging the test;
        // the check for Finished then fails instead.
        for (int minutes = 0; !cup.HasEnded() && minutes < 300; ++minutes) {
            for (size_t i = 0; i < cup.matches.size(); ++i) {
                // Check-in comes first, so a match that it makes ready is played in the same pass.
                if (IsCheckingIn(cup.matches[i].status)) CheckInAll(i, absent);
                if (cup.matches[i].status == TournamentMatchStatus::GameReady)
                    Play(i, [](int team) { return 100 - team; });
            }
            Pass(1min);
        }
    }

    std::vector<int> Places() const {
        std::vector<int> places;
        places.reserve(cup.teams.size());
        for (const Team& team : cup.teams) places.push_back(team.finalPlace);
        return places;
    }

    UtcTime now = ManualClock::kDefaultStart;
    Cup cup;
};

TEST_F(Cups, EveryTypeOfPhaseEndsOnTheRightTable) {
    const PhaseRules single{SingleEliminationBracket, 8};
    const PhaseRules twice{DoubleEliminationBracket, 8};
    const PhaseRules league{RoundRobin, 8};
    // Places are listed by team index. In the first row, {3, 3, 2, 5, 1} puts team 4 first and
    // team 2 second, teams 0 and 1 share third as losers of the semi-finals, and team 3 is fifth.
    const Field fields[] = {
        // 4 beats 3 and then 0; 2 beats 1 and loses the final.
        {"knock-out with byes", {single}, 5, {}, {3, 3, 2, 5, 1}},
        {"knock-out without its favourite", {single}, 4, {3}, {2, 3, 1, 3}},
        {"knock-out to which nobody comes", {single}, 2, {0, 1}, {2, 2}},
        {"knock-out of parties", {single}, 3, {}, {2, 3, 1}, 2},
        {"double elimination of two", {twice}, 2, {}, {2, 1}},
        {"double elimination with a bye", {twice}, 3, {}, {3, 2, 1}},
        {"double elimination, full", {twice}, 8, {}, {7, 7, 5, 5, 4, 3, 2, 1}},
        {"double elimination with a no-show", {twice}, 4, {3}, {3, 2, 1, 4}},
        {"odd round robin", {league}, 5, {}, {5, 4, 3, 2, 1}},
        {"round robin with a no-show", {league}, 4, {2}, {3, 2, 4, 1}},
        {"groups, then a knock-out",
         {{.type = RoundRobin, .teams = 8, .groups = 2}, {SingleEliminationBracket, 2}},
         5,
         {},
         {5, 4, 3, 2, 1},
         2},
        {"arena of four", {{.type = Arena, .teams = 8, .teamsPerMatch = 4, .rounds = 2}}, 4, {}, {4, 3, 2, 1}},
        // 2 has a bye, then beats 1, which has beaten 0.
        {"deathmatch arena", {{.type = Arena, .teams = 8, .rounds = 5, .maxLoses = 1}}, 3, {}, {3, 2, 1}},
    };
    for (const Field& field : fields) {
        SignUp(field.phases, field.teams, field.partySize);
        PlayOut(field.absent);
        EXPECT_EQ(cup.status, TournamentStatus::Finished) << field.name;
        EXPECT_EQ(Places(), field.places) << field.name;
    }
}

TEST_F(Cups, InARoundRobinEverybodyMeetsEverybodyOnce) {
    SignUp({{RoundRobin, 8}}, 7);
    std::set<std::pair<int, int>> pairs;
    // Sorting each pair makes 2 against 5 equal to 5 against 2. Seven teams need 7 * 6 / 2 = 21
    // matches, and 21 distinct pairs mean that none is repeated.
    for (const Match& match : cup.matches) pairs.insert(std::minmax(match.sides[0].team, match.sides[1].team));
    EXPECT_EQ(cup.matches.size(), 21);
    EXPECT_EQ(pairs.size(), 21);
}

TEST_F(Cups, ASeriesEndsOnceItIsDecidedAndABracketPlaysOnAfterATie) {
    // kNoTeam equals neither team, so both get place 2 and the game is a tie. In the last series
    // the wins go 1-0, 1-0, 1-1 and 1-2, which takes four games in a best of three.
    const std::pair<std::vector<int>, int> winnersAndChampion[] = {
        {{1, 1}, 1}, {{1, 0, 0}, 0}, {{0, kNoTeam, 1, 1}, 1}};
    for (const auto& [winners, champion] : winnersAndChampion) {
        SignUp({{.type = SingleEliminationBracket, .teams = 2, .finalBestOf = 3}}, 2);
        for (const int winner : winners) {
            ASSERT_FALSE(cup.HasEnded());
            CheckInAll(0);
            Play(0, [&](int team) { return team == winner ? 1 : 2; });
        }
        EXPECT_EQ(cup.teams[champion].finalPlace, 1);
    }
}

TEST_F(Cups, AGameThatBringsNoResultEndsItsMatchAsThatStands) {
    SignUp({{.type = SingleEliminationBracket, .teams = 2, .bestOf = 3}}, 2);
    CheckInAll(0);
    // Team 1 gets place 1 and leads 1-0. Both then check in again, but no second result arrives
    // within the day, so the lead decides.
    Play(0, [](int team) { return 2 - team; });
    CheckInAll(0);
    Pass(24h);
    EXPECT_EQ(Places(), (std::vector{2, 1}));
}

}  // namespace
}  // namespace fizzwick::server
