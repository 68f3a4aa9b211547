// Who plays whom, in each of the four types of phase.

#include <bit>

#include "base/crypto.h"
#include "server/tournaments/cup.h"

namespace fizzwick::server {
namespace {

using services::TournamentPhaseType;
using Matches = std::vector<int>;

// Rounds needed to bring the teams down to one, rounded up: 5 teams give bit_width(4) = 3, and so
// do 8 with bit_width(7).
int BracketDepth(int teams) {
    return std::bit_width(static_cast<unsigned>(teams - 1));
}

// The team is not known yet: `match` is an index into Cup::matches, and FillSides puts the team in
// once that match is over.
Side WinnerOf(int match) {
    return {.from = match};
}

Side LoserOf(int match) {
    return {.from = match, .fromLoser = true};
}

/// Adds matches to the cup's latest phase.
class Draw {
public:
    // The phase must already be in cup.phases: their count is its one-based id, and the last of
    // them is the one drawn.
    explicit Draw(Cup& cup)
        : cup_(cup), id_(static_cast<int>(cup.phases.size())), phase_(cup.phases.back()), rules_(cup.RulesOf(id_)) {}

    void SingleElimination() {
        Matches latest = OpeningRound();
        for (int round = 2; latest.size() > 1; ++round) latest = PairUp(latest, round, WinnerOf);
    }

    // The loser bracket takes two rounds for each of the winner bracket's: one among its own, and one against those who
    // drop down. Its matches are numbered as if below the winner bracket's, which is how the screen lays them out.
    void DoubleElimination() {
        Matches winners = OpeningRound();
        // With two teams the loop never runs, and the opening match's winner and loser meet again
        // in the final.
        Side challenger = LoserOf(winners.front());
        Matches losers = winners;
        for (int round = 2; winners.size() > 1; round += 2) {
            winners = PairUp(winners, round, WinnerOf);
            // Round 2 takes the losers of the opening round, later rounds the loser bracket's own
            // winners. Eight teams make loser rounds of 2, 2, 1 and 1 matches, then the final in
            // round 6.
            losers = PairUp(losers, round, round == 2 ? LoserOf : WinnerOf);
            MoveToLoserBracket(losers, false);
            losers = Merge(losers, winners, round + 1);
            MoveToLoserBracket(losers, true);
            challenger = WinnerOf(losers.front());
        }
        Add(phase_.rounds, 1, {WinnerOf(winners.front()), challenger});
    }

    // Seeds are dealt to the groups like cards.
    void RoundRobin() {
        const int groups = GroupsFor(rules_, TeamCount());
        for (int round = 1; round <= phase_.rounds; ++round) {
            for (int group = 1; group <= groups; ++group) {
                std::vector<int> members;
                for (int seed = group - 1; seed < TeamCount(); seed += groups) members.push_back(phase_.teams[seed]);
                CircleRound(members, round, groups > 1 ? group : 0);
            }
        }
    }

    // Neighbours in the table meet, in matches as even in size as can be. With pairs, the odd one out has a bye.
    void ArenaRound(const std::vector<int>& teams, int round) {
        const int count = static_cast<int>(teams.size());
        // Rounded up, so 10 teams at 4 to a match make 3 matches, of 4, 3 and 3.
        const int matches = (count + rules_.teamsPerMatch - 1) / rules_.teamsPerMatch;
        auto next = teams.begin();
        for (int number = 1; number <= matches; ++number) {
            std::vector<Side> sides(count / matches + (number <= count % matches ? 1 : 0));
            for (Side& side : sides) side.team = *next++;
            Add(round, number, std::move(sides));
        }
    }

private:
    int TeamCount() const { return static_cast<int>(phase_.teams.size()); }

    // Returns an index, since a reference would not outlive a push_back that moves the matches.
    int Add(int round, size_t number, std::vector<Side> sides) {
        cup_.matches.push_back({.phase = id_,
                                .round = round,
                                .number = static_cast<int>(number),
                                .bestOf = BestOf(rules_, round, phase_.rounds),
                                .sides = std::move(sides),
                                .secret = RandomToken(12)});
        return static_cast<int>(cup_.matches.size()) - 1;
    }

    /// The best seeds get the byes, and the first two can meet only in the final.
    Matches OpeningRound() {
        // Each level sets beside a seed the one that completes a fixed sum: {0}, {0, 1}, {0, 3, 1,
        // 2}. Among 3 teams seed 3 is empty, so seed 0 has the bye. Needs two teams or more, as a
        // lone seed has no partner.
        std::vector<int> seeds{0};
        for (int level = 0; level < BracketDepth(TeamCount()); ++level) {
            std::vector<int> wider;
            for (const int seed : seeds) wider.insert(wider.end(), {seed, (2 << level) - 1 - seed});
            seeds = std::move(wider);
        }
        const auto side = [&](int seed) { return Side{.team = seed < TeamCount() ? phase_.teams[seed] : kNoTeam}; };
        Matches added;
        for (size_t i = 0; i < seeds.size(); i += 2)
            added.push_back(Add(1, i / 2 + 1, {side(seeds[i]), side(seeds[i + 1])}));
        return added;
    }

    Matches PairUp(const Matches& earlier, int round, Side (*from)(int)) {
        Matches added;
        for (size_t i = 0; i < earlier.size(); i += 2) {
            added.push_back(Add(round, i / 2 + 1, {from(earlier[i]), from(earlier[i + 1])}));
        }
        return added;
    }

    /// Crosswise, so that nobody meets at once whom it has just met.
    Matches Merge(const Matches& losers, const Matches& winners, int round) {
        Matches added;
        // Needs lists of equal length. With eight teams, the loser of the second winner match
        // meets the survivor of the first loser match, who comes from the other half.
        for (size_t i = 0; i < losers.size(); ++i) {
            added.push_back(Add(round, i + 1, {LoserOf(winners[winners.size() - 1 - i]), WinnerOf(losers[i])}));
        }
        return added;
    }

    // Takes a whole round, as the numbers shift by its size: 1 and 2 become 3 and 4.
    void MoveToLoserBracket(const Matches& matches, bool merging) {
        for (const int index : matches) {
            Match& match = cup_.matches[index];
            match.number += static_cast<int>(matches.size());
            match.loserBracket = true;
            match.merging = merging;
        }
    }

    /// The first stays put while the others circle round it. In an odd group one rests each round.
    void CircleRound(std::vector<int> members, int round, int group) {
        if (members.size() % 2 != 0) members.push_back(kNoTeam);
        // A smaller group is done earlier: one of 4 after 3 rounds, while one of 5 plays 5.
        if (round >= std::ssize(members)) return;
        // Turns all but the first by round - 1 places. Of a, b, c, d, round 1 pairs a-d and b-c,
        // round 2 a-b and c-d, round 3 a-c and d-b.
        std::rotate(members.begin() + 1, members.begin() + round, members.end());
        for (size_t i = 0; i < members.size() / 2; ++i) {
            const int home = members[i];
            const int away = members[members.size() - 1 - i];
            if (home == kNoTeam || away == kNoTeam) continue;
            const auto inRound = [&](const Match& match) { return match.phase == id_ && match.round == round; };
            const size_t number = std::ranges::count_if(cup_.matches, inRound) + 1;
            cup_.matches[Add(round, number, {{.team = home}, {.team = away}})].group = group;
        }
    }

    Cup& cup_;
    int id_;
    const Phase& phase_;
    const PhaseRules& rules_;
};

}  // namespace

int GroupsFor(const PhaseRules& rules, int teams) {
    return rules.type == TournamentPhaseType::RoundRobin ? std::clamp(teams / 2, 1, rules.groups) : 1;
}

int RoundsFor(const PhaseRules& rules, int teams) {
    switch (rules.type) {
        case TournamentPhaseType::SingleEliminationBracket: return BracketDepth(teams);
        // The opening round, two for each later winner round, and the final.
        case TournamentPhaseType::DoubleEliminationBracket: return 2 * BracketDepth(teams);
        case TournamentPhaseType::RoundRobin: {
            const int groups = GroupsFor(rules, teams);
            const int largest = (teams + groups - 1) / groups;
            // In an odd group one rests each round, so 5 members need 5 rounds, just as 6 do.
            return largest % 2 == 0 ? largest - 1 : largest;
        }
        default: return rules.rounds;
    }
}

int BestOf(const PhaseRules& rules, int round, int rounds) {
    return round == rounds && rules.finalBestOf > 0 ? rules.finalBestOf : rules.bestOf;
}

void BeginPhase(Cup& cup, std::vector<int> teams) {
    // Read before the push, while the count of phases is still the index of the next.
    const PhaseRules& rules = cup.rules.phases[cup.phases.size()];
    const int rounds = RoundsFor(rules, static_cast<int>(teams.size()));
    cup.phases.push_back({std::move(teams), rounds});
    switch (rules.type) {
        case TournamentPhaseType::SingleEliminationBracket: return Draw(cup).SingleElimination();
        case TournamentPhaseType::DoubleEliminationBracket: return Draw(cup).DoubleElimination();
        case TournamentPhaseType::RoundRobin: return Draw(cup).RoundRobin();
        // Later arena rounds follow the table, so DrawArenaRound draws them one at a time.
        default: return Draw(cup).ArenaRound(cup.phases.back().teams, 1);
    }
}

// False when nothing is left to draw: another type of phase, no rounds left, or fewer than two
// teams still in. The last match tells the round, so one must exist.
bool DrawArenaRound(Cup& cup) {
    const int phase = static_cast<int>(cup.phases.size());
    const int round = cup.matches.back().round + 1;
    if (cup.RulesOf(phase).type != TournamentPhaseType::Arena || round > cup.phases.back().rounds) return false;

    std::vector<int> teams;
    for (const Standing& standing : Standings(cup, phase)) {
        if (!standing.out) teams.push_back(standing.team);
    }
    if (teams.size() < 2) return false;
    Draw(cup).ArenaRound(teams, round);
    return true;
}

}  // namespace fizzwick::server
