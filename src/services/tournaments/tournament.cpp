/*
 * Finds and refreshes the shared records that screens hold on to. Each Keep looks an object up by
 * ID, makes it if it is new, and then overwrites only its loaded base part, so that earlier
 * pointers see the new values. Replace does the bookkeeping for invitations, and Find keeps it
 * from adding one twice.
 */
#include "services/tournaments/tournament.h"

namespace fizzwick::services {

const TournamentPhase* Tournament::GetTournamentPhaseById(int id) const {
    // IDs count from 1: with three phases, 1 to 3 give Phases[0] to Phases[2], while 0 and 4 give
    // null.
    return id >= 1 && id <= PhaseCount() ? &Phases[id - 1] : nullptr;
}

TournamentMatchPtr Tournament::GetTournamentMatchById(int64_t id) const {
    const auto match = std::ranges::find(AllMatches, id, &TournamentMatch::Id);
    return match == AllMatches.end() ? nullptr : *match;
}

TournamentMatchPtr Tournament::Keep(const MatchRecord& record) {
    TournamentMatchPtr match = GetTournamentMatchById(record.Id);
    if (!match) match = AllMatches.emplace_back(std::make_shared<TournamentMatch>());
    // The cast assigns the MatchRecord part alone, so GameSessions outlives the update.
    static_cast<MatchRecord&>(*match) = record;
    return match;
}

TournamentPtr TournamentsData::GetTournamentById(int64_t id) const {
    const auto known = known_.find(id);
    return known == known_.end() ? nullptr : known->second;
}

TournamentPtr TournamentsData::Keep(const TournamentSummary& summary) {
    TournamentPtr& tournament = known_[summary.Id];
    if (!tournament) tournament = std::make_shared<Tournament>();
    static_cast<TournamentSummary&>(*tournament) = summary;
    return tournament;
}

void NotificationsData::Replace(int64_t tournamentId, const std::vector<TournamentPartyInviteNotification>& current) {
    for (const PartyInvitePtr& held : invites_) {
        if (tournamentId != 0 && held->TournamentId != tournamentId) continue;
        // The flag is set on the shared object before the list drops it, so a holder of the
        // pointer can still see the dismissal.
        held->IsDismissed |=
            std::ranges::count(current, held->PartyInviteId, &TournamentPartyInviteNotification::PartyInviteId) == 0;
    }
    std::erase_if(invites_, [](const PartyInvitePtr& held) { return held->IsDismissed; });
    for (const TournamentPartyInviteNotification& invite : current) {
        if (!Find(invite.PartyInviteId))
            invites_.push_back(std::make_shared<TournamentPartyInviteNotification>(invite));
    }
}

PartyInvitePtr NotificationsData::Find(int64_t partyInviteId) const {
    const auto invite = std::ranges::find(invites_, partyInviteId, &TournamentPartyInviteNotification::PartyInviteId);
    return invite == invites_.end() ? nullptr : *invite;
}

}  // namespace fizzwick::services
