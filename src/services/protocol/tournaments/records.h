#pragma once

// What the tournament service tells a user. Phases, rounds, teams and the matches of a round are numbered from 1.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/clock.h"
#include "base/json_record.h"

/// As whole seconds since 1970.
template <>
struct fizzwick::JsonCodec<fizzwick::UtcTime> {
    static Json Write(UtcTime time) {
        return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    }

    static void Read(const Json& json, UtcTime& time, JsonReading& reading) {
        uint32_t seconds = 0;
        JsonCodec<uint32_t>::Read(json, seconds, reading);
        time = UtcTime(std::chrono::seconds(seconds));
    }
};

namespace fizzwick::services {

enum class TournamentStatus { Unknown = -1, NotStarted, InvitationOpen, InvitationClose, Finished, Canceled, Running };

enum class TournamentUserStatus {
    Unkown = -1,
    Invited,
    Confirmed,
    Declined,
    PartyNotFull,
    ProcessingSignup,
    ProcessingSignupFail,
    ProcessingSignout,
    ProcessingSignoutFail,
    KickedOutByAdmin,
};

enum class TournamentMatchStatus {
    Unkown = -1,
    /// Earlier matches have yet to decide who plays, or to set its teams free.
    Created,
    /// Its users are checking in for the first game.
    WaitingForOpponent,
    GameReady,
    GameInProgress,
    /// Its users are checking in for the next game.
    GameFinished,
    /// Played to its end.
    MatchFinished,
    /// Ended by a bye, by absence or by running out of time.
    Closed = 8,
};

enum class TournamentPhaseType {
    Arena = 1,
    SingleEliminationBracket,
    RoundRobin,
    DoubleEliminationBracket,
    DynamicBrackets
};

enum class TournamentItemType {
    Unkown = -1,
    VirtualCurrency = 1,
    StoreItem,
    CustomImage = 5,
    ExternalVirtualCurrency = 10,
    ExternalStoreItem
};

enum class ReplayStatus { Unavailable, Processing, Ready, Expired };
enum class TournamentCreatePartyInviteStatus { Unknown = -1, NotAttempted, Ok, InvalidTournamentId };

enum class TournamentRemoveUserStatus {
    Unknown = -1,
    NotAttempted,
    Ok,
    UserIsNotPartyLeader,
    TournamentRegistrationClosed,
    UserIsNotSignedUp
};

constexpr bool IsOver(TournamentMatchStatus status) {
    return status == TournamentMatchStatus::MatchFinished || status == TournamentMatchStatus::Closed;
}

constexpr bool IsCheckingIn(TournamentMatchStatus status) {
    return status == TournamentMatchStatus::WaitingForOpponent || status == TournamentMatchStatus::GameFinished;
}

/// The first matches open this long after a tournament's Time, which is why the countdowns add it.
constexpr std::chrono::seconds kTournamentStartDelay{15};

/// A catalog item or a currency, as a fee or a prize.
struct TournamentItem {
    std::string ExternalId;
    int Amount = 1;

    void Members(JsonMembers& member) {
        member("ExternalId", ExternalId);
        member("Amount", Amount);
    }
};

struct TournamentPrize {
    using Item = TournamentItem;

    int FromPlace = 0;
    int ToPlace = 0;
    /// For each member of a team.
    std::vector<Item> Items;

    void Members(JsonMembers& member) {
        member("FromPlace", FromPlace);
        member("ToPlace", ToPlace);
        member("Items", Items);
    }
};

struct TournamentEntryFee {
    std::vector<TournamentItem> Items;

    void Members(JsonMembers& member) { member("Items", Items); }
};

struct TournamentCustomProperties {
    std::map<std::string, std::string, std::less<>> Properties;

    void Members(JsonMembers& member) { member("Properties", Properties); }
};

/// The user's own standing with a tournament.
struct TournamentInvite {
    TournamentUserStatus Status = TournamentUserStatus::Invited;
    /// 0 until it is certain.
    int FinalPlace = 0;
    bool PrizeDelivered = false;

    void Members(JsonMembers& member) {
        member("Status", Status);
        member("FinalPlace", FinalPlace);
        member("PrizeDelivered", PrizeDelivered);
    }
};

struct TournamentParty {
    struct User {
        int64_t UserId = 0;
        std::string Nick;
        TournamentUserStatus Status = TournamentUserStatus::Confirmed;
        bool IsPartyLeader = false;

        void Members(JsonMembers& member) {
            member("UserId", UserId);
            member("Nick", Nick);
            member("Status", Status);
            member("IsPartyLeader", IsPartyLeader);
        }
    };

    /// Whether the user who asked leads it.
    bool IsPartyLeader = false;
    std::vector<User> PartyUsers;

    void Members(JsonMembers& member) {
        member("IsPartyLeader", IsPartyLeader);
        member("PartyUsers", PartyUsers);
    }
};

/// A team's line in a table.
struct TournamentScore {
    int Position = 0;
    int TotalPoints = 0;
    int MatchWins = 0;
    int MatchLoses = 0;
    std::vector<TournamentParty::User> Users;

    void Members(JsonMembers& member) {
        member("Position", Position);
        member("TotalPoints", TotalPoints);
        member("MatchWins", MatchWins);
        member("MatchLoses", MatchLoses);
        member("Users", Users);
    }
};

struct TournamentRound {
    int Id = 0;
    int MaxGameCount = 1;

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("MaxGameCount", MaxGameCount);
    }
};

struct TournamentPhase {
    int Id = 0;
    TournamentPhaseType Type = TournamentPhaseType::Arena;
    /// As planned; once the phase has begun, as it is.
    int MaxTeams = 0;
    int MaxPlayers = 0;
    int MinTeamsPerMatch = 2;
    int MaxTeamsPerMatch = 2;
    /// Lost matches that put a team out of an arena or a round robin; 0 for no limit.
    int MaxLoses = 0;
    int GroupCount = 0;
    int GroupSize = 0;
    /// Never: every team starts in the winner bracket.
    bool IsLoserBracketSeeded = false;
    std::vector<TournamentRound> Rounds;
    bool UserIsParticipating = false;
    int UserGroupId = 0;
    int UserPositionTop = 0;
    int UserPositionBottom = 0;
    int UserPoints = 0;
    int UserLoses = 0;
    int UserPlayedRoundCount = 0;

    bool HasGroups() const { return GroupCount > 1; }
    bool UserIsGroupAssigned() const { return UserGroupId != 0; }

    /// Null without one.
    const TournamentRound* GetRoundById(int id) const {
        return id >= 1 && id <= std::ssize(Rounds) ? &Rounds[id - 1] : nullptr;
    }

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("Type", Type);
        member("MaxTeams", MaxTeams);
        member("MaxPlayers", MaxPlayers);
        member("MinTeamsPerMatch", MinTeamsPerMatch);
        member("MaxTeamsPerMatch", MaxTeamsPerMatch);
        member("MaxLoses", MaxLoses);
        member("GroupCount", GroupCount);
        member("GroupSize", GroupSize);
        member("IsLoserBracketSeeded", IsLoserBracketSeeded);
        member("Rounds", Rounds);
        member("UserIsParticipating", UserIsParticipating);
        member("UserGroupId", UserGroupId);
        member("UserPositionTop", UserPositionTop);
        member("UserPositionBottom", UserPositionBottom);
        member("UserPoints", UserPoints);
        member("UserLoses", UserLoses);
        member("UserPlayedRoundCount", UserPlayedRoundCount);
    }
};

struct MatchRecord {
    struct User {
        int64_t UserId = 0;
        uint8_t TeamId = 0;
        std::string Nick;
        bool IsCheckedIn = false;
        /// Its team did not check in in time, and has lost.
        bool IsAbsent = false;
        bool IsWinner = false;
        /// Its knock-outs over the match's games, each as the game's own score counts them: its own bomb takes one
        /// away, so this can be below zero. Its team's score in the games. What the match gives that team for the
        /// table.
        int UserPoints = 0;
        int TeamPoints = 0;
        int MatchPoints = 0;

        void Members(JsonMembers& member) {
            member("UserId", UserId);
            member("TeamId", TeamId);
            member("Nick", Nick);
            member("IsCheckedIn", IsCheckedIn);
            member("IsAbsent", IsAbsent);
            member("IsWinner", IsWinner);
            member("UserPoints", UserPoints);
            member("TeamPoints", TeamPoints);
            member("MatchPoints", MatchPoints);
        }
    };

    /// Unique among all tournaments.
    int64_t Id = 0;
    int PhaseId = 0;
    int RoundId = 0;
    /// Its number in its round.
    int MatchId = 0;
    TournamentMatchStatus Status = TournamentMatchStatus::Created;
    /// Names its rooms. Empty for anybody but its users and administrators.
    std::string Secret;
    /// Games played so far.
    int CurrentGameCount = 0;
    int MaxGameCount = 1;
    int PartiallyCheckedInTeamCount = 0;
    /// For checking in, and after that for the game.
    UtcTime Deadline{};
    bool InLoserBracket = false;
    /// A match of the loser bracket that a loser of the winner bracket drops into.
    bool Merging = false;
    std::vector<User> Users;

    /// Null for somebody who is not in it.
    const User* GetMatchUserById(int64_t userId) const {
        const auto user = std::ranges::find(Users, userId, &User::UserId);
        return user == Users.end() ? nullptr : &*user;
    }

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("PhaseId", PhaseId);
        member("RoundId", RoundId);
        member("MatchId", MatchId);
        member("Status", Status);
        member("Secret", Secret);
        member("CurrentGameCount", CurrentGameCount);
        member("MaxGameCount", MaxGameCount);
        member("PartiallyCheckedInTeamCount", PartiallyCheckedInTeamCount);
        member("Deadline", Deadline);
        member("InLoserBracket", InLoserBracket);
        member("Merging", Merging);
        member("Users", Users);
    }
};

/// What the list knows of a tournament.
struct TournamentSummary {
    int64_t Id = 0;
    std::string TournamentName;
    std::string IconUrl;
    std::string ImageUrl;
    TournamentStatus Status = TournamentStatus::Unknown;
    UtcTime InvitationOpenTime{};
    UtcTime InvitationCloseTime{};
    UtcTime Time{};
    int PartySize = 1;
    int CurrentInvites = 0;
    int MaxInvites = 0;
    bool IsInvitationOnly = false;
    bool IsAdministrator = false;
    TournamentEntryFee EntryFee;
    TournamentCustomProperties CustomProperties;
    std::optional<TournamentInvite> Invite;
    std::optional<TournamentParty> Party;
    std::optional<TournamentScore> Winner;

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("TournamentName", TournamentName);
        member("IconUrl", IconUrl);
        member("ImageUrl", ImageUrl);
        member("Status", Status);
        member("InvitationOpenTime", InvitationOpenTime);
        member("InvitationCloseTime", InvitationCloseTime);
        member("Time", Time);
        member("PartySize", PartySize);
        member("CurrentInvites", CurrentInvites);
        member("MaxInvites", MaxInvites);
        member("IsInvitationOnly", IsInvitationOnly);
        member("IsAdministrator", IsAdministrator);
        member("EntryFee", EntryFee);
        member("CustomProperties", CustomProperties);
        member("Invite", Invite);
        member("Party", Party);
        member("Winner", Winner);
    }
};

/// The rest, which is loaded on request.
struct TournamentDetails {
    std::string Description;
    std::string AdditionalDescription;
    std::vector<TournamentPrize> Prizes;
    std::vector<TournamentPhase> Phases;
    /// 0 before the start.
    int CurrentPhaseId = 0;
    /// When the next phase begins: a guess until the current one has ended.
    UtcTime NextPhase{};
    /// 0 without a match to check in for or to play.
    int64_t UserActiveMatchId = 0;
    /// Whether the user has more to play in this phase, and whether in a later one it still may.
    bool UserHasMatchesAhead = false;
    bool UserMayAdvance = false;

    void Members(JsonMembers& member) {
        member("Description", Description);
        member("AdditionalDescription", AdditionalDescription);
        member("Prizes", Prizes);
        member("Phases", Phases);
        member("CurrentPhaseId", CurrentPhaseId);
        member("NextPhase", NextPhase);
        member("UserActiveMatchId", UserActiveMatchId);
        member("UserHasMatchesAhead", UserHasMatchesAhead);
        member("UserMayAdvance", UserMayAdvance);
    }
};

struct TournamentPartyInviteNotification {
    int64_t TournamentId = 0;
    int64_t PartyInviteId = 0;
    /// The nick of who invites.
    std::string Message;

    // The client's own: answered, and being answered.
    bool IsDismissed = false;
    bool Processing = false;

    void Members(JsonMembers& member) {
        member("TournamentId", TournamentId);
        member("PartyInviteId", PartyInviteId);
        member("Message", Message);
    }
};

/// One game of a match.
struct GameSession {
    struct User {
        int64_t UserId = 0;
        uint8_t TeamId = 0;
        /// 1 is best.
        int Place = 0;

        void Members(JsonMembers& member) {
            member("UserId", UserId);
            member("TeamId", TeamId);
            member("Place", Place);
        }
    };

    struct Stat {
        static constexpr int kKills = 1;
        static constexpr int kSurvivedFrames = 2;

        int64_t UserId = 0;
        int StatId = 0;
        double Value = 0;

        void Members(JsonMembers& member) {
            member("UserId", UserId);
            member("StatId", StatId);
            member("Value", Value);
        }
    };

    struct ReplayInfo {
        struct Submission {
            Bytes Data;
        };

        ReplayStatus Status = ReplayStatus::Unavailable;
        /// Filled by a download.
        std::vector<Submission> UserSubmissions;

        void Members(JsonMembers& member) { member("Status", Status); }
    };

    int64_t Id = 0;
    uint8_t SessionType = 0;
    int64_t TournamentMatchId = 0;
    UtcTime PlayDate{};
    /// In seconds.
    double PlayTime = 0;
    std::vector<User> Users;
    std::vector<Stat> Stats;
    ReplayInfo Replay;

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("SessionType", SessionType);
        member("TournamentMatchId", TournamentMatchId);
        member("PlayDate", PlayDate);
        member("PlayTime", PlayTime);
        member("Users", Users);
        member("Stats", Stats);
        member("Replay", Replay);
    }
};

struct UserSeasonProfile {
    struct PrizeItem {
        TournamentItemType ItemType = TournamentItemType::Unkown;
        /// Its place in the catalog, from 1; 0 for a currency.
        int64_t ItemId = 0;
        std::string ItemExternalId;
        int Amount = 0;

        void Members(JsonMembers& member) {
            member("ItemType", ItemType);
            member("ItemId", ItemId);
            member("ItemExternalId", ItemExternalId);
            member("Amount", Amount);
        }
    };

    struct SessionCount {
        uint8_t SessionType = 0;
        int TotalGames = 0;
        int Wins = 0;

        void Members(JsonMembers& member) {
            member("SessionType", SessionType);
            member("TotalGames", TotalGames);
            member("Wins", Wins);
        }
    };

    int TournamentsPlayedCount = 0;
    int TournamentsWinCount = 0;
    std::vector<SessionCount> GameSessionTypeCountStats;
    std::vector<PrizeItem> TournamentWinnings;

    void Members(JsonMembers& member) {
        member("TournamentsPlayedCount", TournamentsPlayedCount);
        member("TournamentsWinCount", TournamentsWinCount);
        member("GameSessionTypeCountStats", GameSessionTypeCountStats);
        member("TournamentWinnings", TournamentWinnings);
    }
};

}  // namespace fizzwick::services
