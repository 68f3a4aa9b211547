/*
 * Answers questions about a Cup by searching its teams and matches in order, giving null or
 * kNoTeam when nothing fits.
 */
#include "server/tournaments/cup.h"

namespace fizzwick::server {

using namespace services;

const Side* Match::SideOf(int team) const {
    const auto side = std::ranges::find(sides, team, &Side::team);
    // Empty sides hold kNoTeam too, so asking for it would otherwise find one of them.
    return team == kNoTeam || side == sides.end() ? nullptr : &*side;
}

bool Cup::HasEnded() const {
    return status == TournamentStatus::Finished || status == TournamentStatus::Canceled;
}

int Cup::TeamOf(int64_t user) const {
    const auto team =
        std::ranges::find_if(teams, [&](const Team& each) { return std::ranges::count(each.users, user); });
    return team == teams.end() ? kNoTeam : static_cast<int>(team - teams.begin());
}

int Cup::SignedUp() const {
    size_t count = 0;
    for (const Team& team : teams) count += team.users.size();
    return static_cast<int>(count);
}

const Match* Cup::ActiveMatchOf(int team) const {
    for (const Match& match : matches) {
        const Side* side = match.SideOf(team);
        if (side && !side->absent && !match.IsOver() && match.status != TournamentMatchStatus::Created) return &match;
    }
    return nullptr;
}

Match* Cup::FindMatch(int64_t matchId) {
    // Undoes IdOf: in cup 7, id 700003 gives index 2, while 700000 gives -1 and so null. The
    // pointer lasts only until `matches` grows.
    const int64_t index = matchId % kIdsPerCup - 1;
    return matchId / kIdsPerCup == id && index >= 0 && index < std::ssize(matches) ? &matches[index] : nullptr;
}

}  // namespace fizzwick::server
