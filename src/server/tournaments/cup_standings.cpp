// A phase's table.

#include <tuple>

#include "base/sorting.h"
#include "server/tournaments/cup.h"

namespace fizzwick::server {
namespace {

using services::TournamentPhaseType;

bool IsDraw(const Match& match) {
    return match.gamesPlayed > 0 && std::ranges::none_of(match.sides, &Side::won);
}

/// In a double elimination the grand final is the last word, even on a team that had not lost before.
bool PutsOut(const PhaseRules& rules, const Match& match, int rounds, int loses) {
    switch (rules.type) {
        case TournamentPhaseType::SingleEliminationBracket: return true;
        case TournamentPhaseType::DoubleEliminationBracket: return match.loserBracket || match.round == rounds;
        default: return rules.maxLoses > 0 && loses >= rules.maxLoses;
    }
}

Standing Tally(const Cup& cup, int phase, int team) {
    Standing standing{.team = team};
    for (const Match& match : cup.matches) {
        const Side* side = match.phase == phase ? match.SideOf(team) : nullptr;
        if (!side) continue;
        standing.group = match.group;
        if (!match.IsOver() || standing.out) continue;

        standing.points += side->matchPoints;
        standing.gamePoints += side->gamePoints;
        standing.lastRound = std::max(standing.lastRound, match.round);
        if (side->won) {
            ++standing.wins;
        } else if (side->absent || !IsDraw(match)) {
            standing.out = PutsOut(cup.RulesOf(phase), match, cup.phases[phase - 1].rounds, ++standing.loses);
        }
    }
    return standing;
}

/// Those who are still in share the top, and the others follow by how late they went out.
void PlaceInBracket(std::vector<Standing>& table) {
    const auto reach = [](const Standing& each) { return each.out ? each.lastRound : std::numeric_limits<int>::max(); };
    StableSortBy(table, [&](const Standing& each) { return -reach(each); });
    // A final to which nobody came has no winner, and its teams share second place.
    const int first = table.front().out ? 2 : 1;
    for (Standing& standing : table) {
        const auto ahead =
            std::ranges::count_if(table, [&](const Standing& other) { return reach(other) > reach(standing); });
        const auto level =
            std::ranges::count_if(table, [&](const Standing& other) { return reach(other) == reach(standing); });
        standing.top = std::max(first, static_cast<int>(ahead) + 1);
        standing.bottom = std::max(standing.top, static_cast<int>(ahead + level));
    }
}

/// The better seed breaks a tie.
void PlaceByPoints(std::vector<Standing>& table) {
    StableSortBy(table, [](const Standing& each) {
        return std::tuple(each.out, -each.points, -each.wins, each.loses, -each.gamePoints);
    });
    std::map<int, int> placed;
    for (Standing& standing : table) standing.top = standing.bottom = ++placed[standing.group];
    StableSortBy(table, [](const Standing& each) { return each.top; });
}

}  // namespace

std::vector<Standing> Standings(const Cup& cup, int phase) {
    std::vector<Standing> table;
    for (const int team : cup.phases[phase - 1].teams) table.push_back(Tally(cup, phase, team));
    cup.RulesOf(phase).IsBracket() ? PlaceInBracket(table) : PlaceByPoints(table);
    return table;
}

}  // namespace fizzwick::server
