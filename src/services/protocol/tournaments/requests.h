#pragma once

// The tournament service's requests. They travel with the backend's, under the same ticket.

#include "services/protocol/backend/call.h"
#include "services/protocol/tournaments/records.h"

namespace fizzwick::services {

/// As base64 it still fits in a request.
constexpr size_t kMaxReplayBytes = 160 * 1024;
constexpr int kMaxMatchesPerPage = 100;

struct TournamentServiceInfo {
    UtcTime ServerTime{};
    int Season = 0;

    void Members(JsonMembers& member) {
        member("ServerTime", ServerTime);
        member("Season", Season);
    }
};

/// Needs no ticket.
struct GetTournamentServiceInfo {
    static constexpr std::string_view kName = "GetTournamentServiceInfo";
    using Result = TournamentServiceInfo;

    void Members(JsonMembers&) {}
};

struct TournamentUser {
    int64_t UserId = 0;
    std::string UserNick;
    /// "#1234": with the nick, what others invite the user by.
    std::string UserNickHash;
    std::string BackendId;

    void Members(JsonMembers& member) {
        member("UserId", UserId);
        member("UserNick", UserNick);
        member("UserNickHash", UserNickHash);
        member("BackendId", BackendId);
    }
};

struct LoginToTournaments {
    static constexpr std::string_view kName = "LoginToTournaments";
    using Result = TournamentUser;

    bool CreateNewUser = false;
    std::string NickName;
    std::string SessionTicket;
    std::string BackendId;

    void Members(JsonMembers& member) {
        member("CreateNewUser", CreateNewUser);
        member("NickName", NickName);
        member("SessionTicket", SessionTicket);
        member("BackendId", BackendId);
    }
};

struct ChangeTournamentNickname {
    static constexpr std::string_view kName = "ChangeTournamentNickname";
    using Result = TournamentUser;

    std::string NickName;

    void Members(JsonMembers& member) { member("NickName", NickName); }
};

/// Those to come, those under way, and the latest in which the user took part; latest first.
struct ListTournaments {
    static constexpr std::string_view kName = "ListTournaments";
    using Result = std::vector<TournamentSummary>;

    void Members(JsonMembers&) {}
};

/// All that a hub shows.
struct TournamentSnapshot {
    TournamentSummary Summary;
    TournamentDetails Details;
    /// The user's own, and the one that it watches.
    std::vector<MatchRecord> Matches;
    std::vector<TournamentPartyInviteNotification> PartyInvites;

    void Members(JsonMembers& member) {
        member("Summary", Summary);
        member("Details", Details);
        member("Matches", Matches);
        member("PartyInvites", PartyInvites);
    }
};

struct GetTournament {
    static constexpr std::string_view kName = "GetTournament";
    using Result = TournamentSnapshot;

    int64_t TournamentId = 0;
    int64_t WatchedMatchId = 0;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("WatchedMatchId", WatchedMatchId);
    }
};

/// For the next game of the user's active match.
struct CheckInToTournamentMatch {
    static constexpr std::string_view kName = "CheckInToTournamentMatch";
    using Result = TournamentSnapshot;

    int64_t TournamentId = 0;

    void Members(JsonMembers& member) { member("TournamentId", TournamentId); }
};

struct MatchPage {
    int TotalResultCount = 0;
    int MaxResultsPerPage = 0;
    std::vector<MatchRecord> Matches;

    void Members(JsonMembers& member) {
        member("TotalResultCount", TotalResultCount);
        member("MaxResultsPerPage", MaxResultsPerPage);
        member("Matches", Matches);
    }
};

/// A filter that is empty or 0 lets all through.
struct GetTournamentMatches {
    static constexpr std::string_view kName = "GetTournamentMatches";
    using Result = MatchPage;

    int64_t TournamentId = 0;
    std::vector<int64_t> MatchIds;
    int PhaseId = 0;
    int FromRoundId = 0;
    int ToRoundId = 0;
    int GroupId = 0;
    bool OnlyInProgress = false;
    int MaxResults = kMaxMatchesPerPage;
    int Page = 1;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("MatchIds", MatchIds);
        member("PhaseId", PhaseId);
        member("FromRoundId", FromRoundId);
        member("ToRoundId", ToRoundId);
        member("GroupId", GroupId);
        member("OnlyInProgress", OnlyInProgress);
        member("MaxResults", MaxResults);
        member("Page", Page);
    }
};

/// Best first.
struct GetTournamentScores {
    static constexpr std::string_view kName = "GetTournamentScores";
    using Result = std::vector<TournamentScore>;

    int64_t TournamentId = 0;
    int PhaseId = 0;
    int GroupId = 0;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("PhaseId", PhaseId);
        member("GroupId", GroupId);
    }
};

struct GetTournamentSeasonProfile {
    static constexpr std::string_view kName = "GetTournamentSeasonProfile";
    using Result = UserSeasonProfile;

    int64_t UserId = 0;
    int Season = 0;

    void Members(JsonMembers& member) {
        member("UserId", UserId);
        member("Season", Season);
    }
};

struct GetTournamentNotifications {
    static constexpr std::string_view kName = "GetTournamentNotifications";
    using Result = std::vector<TournamentPartyInviteNotification>;

    void Members(JsonMembers&) {}
};

/// Takes the fee, and makes a party of one.
struct SignUpForTournament {
    static constexpr std::string_view kName = "SignUpForTournament";
    using Result = TournamentSnapshot;

    int64_t TournamentId = 0;

    void Members(JsonMembers& member) { member("TournamentId", TournamentId); }
};

struct InviteToTournamentParty {
    static constexpr std::string_view kName = "InviteToTournamentParty";
    using Result = TournamentCreatePartyInviteStatus;

    int64_t TournamentId = 0;
    std::string Nick;
    int Hash = 0;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("Nick", Nick);
        member("Hash", Hash);
    }
};

/// Accepting signs up a user who has not done so yet.
struct AnswerTournamentPartyInvite {
    static constexpr std::string_view kName = "AnswerTournamentPartyInvite";
    using Result = TournamentSnapshot;

    int64_t PartyInviteId = 0;
    bool Accept = false;

    void Members(JsonMembers& member) {
        member("PartyInviteId", PartyInviteId);
        member("Accept", Accept);
    }
};

/// Whoever is removed stays signed up, alone. A user who is alone and removes itself signs out, and gets the fee back.
struct RemoveFromTournamentParty {
    static constexpr std::string_view kName = "RemoveFromTournamentParty";
    using Result = TournamentRemoveUserStatus;

    int64_t TournamentId = 0;
    int64_t UserId = 0;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("UserId", UserId);
    }
};

/// All callers of one game get the same session.
struct OpenGameSession {
    static constexpr std::string_view kName = "OpenGameSession";
    using Result = GameSession;

    int64_t MatchId = 0;

    void Members(JsonMembers& member) { member("MatchId", MatchId); }
};

/// Once for each user of the game. The first report counts, and later ones must agree with it.
struct ReportGameSession {
    static constexpr std::string_view kName = "ReportGameSession";
    using Result = EmptyResult;

    GameSession Session;
    std::string ReplayBase64;

    void Members(JsonMembers& member) {
        member("Session", Session);
        member("ReplayBase64", ReplayBase64);
    }
};

/// The games that have been played, oldest first.
struct GetGameSessions {
    static constexpr std::string_view kName = "GetGameSessions";
    using Result = std::vector<GameSession>;

    int64_t MatchId = 0;

    void Members(JsonMembers& member) { member("MatchId", MatchId); }
};

/// In base64.
struct GetGameSessionReplay {
    static constexpr std::string_view kName = "GetGameSessionReplay";
    using Result = std::string;

    int64_t SessionId = 0;

    void Members(JsonMembers& member) { member("SessionId", SessionId); }
};

}  // namespace fizzwick::services
