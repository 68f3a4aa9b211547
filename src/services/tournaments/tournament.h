#pragma once

// The client's records. There is one object for each tournament, match, game and invitation, and every load updates it
// in place, so a screen can hold on to the pointer.

#include <memory>

#include "services/protocol/tournaments/requests.h"

namespace fizzwick::services {

using GameSessionPtr = std::shared_ptr<GameSession>;
using PartyInvitePtr = std::shared_ptr<TournamentPartyInviteNotification>;

struct TournamentMatch : MatchRecord {
    /// Those that were played, as of the last LoadTournamentMatchGameSessions.
    std::vector<GameSessionPtr> GameSessions;
};

using TournamentMatchPtr = std::shared_ptr<TournamentMatch>;

struct Tournament : TournamentSummary, TournamentDetails {
    int PhaseCount() const { return static_cast<int>(Phases.size()); }

    // Each gives null without one. A phase is good until the next frame.
    const TournamentPhase* GetTournamentPhaseById(int id) const;
    TournamentMatchPtr GetTournamentMatchById(int64_t id) const;
    TournamentMatchPtr UserActiveMatch() const { return GetTournamentMatchById(UserActiveMatchId); }

    static UtcTime GetMatchStartDeadline(const TournamentMatch& match) { return match.Deadline; }
    static bool IsMatchInWinnerBracket(const TournamentMatch& match) { return !match.InLoserBracket; }
    static bool IsMatchMergingInLoserBracket(const TournamentMatch& match) { return match.Merging; }

    /// For the client.
    TournamentMatchPtr Keep(const MatchRecord& record);

    /// Whether the details are there.
    bool HasAllDataLoaded = false;

    /// As many as have been loaded.
    std::vector<TournamentMatchPtr> AllMatches;
    std::vector<TournamentMatchPtr> UserMatches;
};

using TournamentPtr = std::shared_ptr<Tournament>;

class TournamentsData {
public:
    /// Null for one that has not been loaded.
    TournamentPtr GetTournamentById(int64_t id) const;

    /// For the client.
    TournamentPtr Keep(const TournamentSummary& summary);

    /// As of the last LoadTournamentList, latest first.
    std::vector<TournamentPtr> TournamentList;

private:
    std::map<int64_t, TournamentPtr> known_;
};

enum class NotificationKind { TournamentPartyInvite = 5 };

class NotificationsData {
public:
    /// Party invitations are the only kind.
    const std::vector<PartyInvitePtr>& GetNotificationByType(NotificationKind) const { return invites_; }

    // For the client. Replace takes all of one tournament, or of every one for the id 0.
    void Replace(int64_t tournamentId, const std::vector<TournamentPartyInviteNotification>& current);
    PartyInvitePtr Find(int64_t partyInviteId) const;

private:
    std::vector<PartyInvitePtr> invites_;
};

}  // namespace fizzwick::services
