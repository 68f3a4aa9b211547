/*
 * Checks the rules of a series and tells the first fault found, first in the series itself and
 * then in each phase; an empty text means there is none.
 */
#include "server/tournaments/series.h"

namespace fizzwick::server {
namespace {

using services::TournamentPhaseType;

constexpr int kMostRobots = 8;
constexpr int kMostTeams = 64;

// The text completes the sentence "a phase has ...". The party size must have been checked before.
std::string_view FindFault(const PhaseRules& phase, int partySize) {
    const bool arena = phase.type == TournamentPhaseType::Arena;
    if (!arena && !phase.IsBracket() && phase.type != TournamentPhaseType::RoundRobin) return "an unknown type";
    if (phase.teams < 2 || phase.teams > kMostTeams) return "too few or too many teams";
    if (phase.teamsPerMatch < 2 || (!arena && phase.teamsPerMatch > 2)) return "a wrong number of teams in a match";
    // Four teams of 2 make 8 robots and pass; three teams of 3 make 9 and do not.
    if (phase.teamsPerMatch * partySize > kMostRobots) return "more robots in a match than an arena holds";
    if (arena && phase.rounds < 1) return "no rounds";
    if (phase.bestOf < 1 || phase.finalBestOf < 0 || phase.maxLoses < 0 || phase.groups < 1)
        return "a number too small";
    return {};
}

}  // namespace

std::string FindFault(const SeriesRules& series) {
    // Must hold before Capacity() is called, which reads the first phase.
    if (series.key.empty() || series.phases.empty()) return "it needs a key and a phase";
    if (series.everyMinutes < 1 || series.signUpMinutes < 1) return "it needs everyMinutes and signUpMinutes";
    if (series.partySize < 1 || series.fee < 0) return "its party size or fee is too small";
    for (const PhaseRules& phase : series.phases) {
        const std::string_view fault = FindFault(phase, series.partySize);
        if (!fault.empty()) return fmt::format("a phase has {}", fault);
    }
    return {};
}

}  // namespace fizzwick::server
