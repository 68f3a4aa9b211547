#pragma once

// The title's and the players' data, leaderboards, friends and cloud functions.
// A `PlayFabId` left empty means the caller.

#include "services/protocol/backend/call.h"

namespace fizzwick::services {

struct DataResult {
    /// Keys that are missing, or not the caller's to see, are left out.
    std::map<std::string, std::string, std::less<>> Data;

    void Members(JsonMembers& member) { member("Data", Data); }
};

/// Every key when none is named. The values are JSON texts; title_data.h has their records.
struct GetTitleData {
    static constexpr std::string_view kName = "GetTitleData";
    using Result = DataResult;

    std::vector<std::string> Keys;

    void Members(JsonMembers& member) { member("Keys", Keys); }
};

struct TitleNewsItem {
    std::string NewsId;
    UnixTime Timestamp = 0;
    std::string Title;
    std::string Body;

    void Members(JsonMembers& member) {
        member("NewsId", NewsId);
        member("Timestamp", Timestamp);
        member("Title", Title);
        member("Body", Body);
    }
};

struct TitleNewsResult {
    /// Newest first.
    std::vector<TitleNewsItem> News;

    void Members(JsonMembers& member) { member("News", News); }
};

struct GetTitleNews {
    static constexpr std::string_view kName = "GetTitleNews";
    using Result = TitleNewsResult;

    void Members(JsonMembers&) {}
};

enum class UserDataPermission { Private, Public };

struct GetUserData {
    static constexpr std::string_view kName = "GetUserData";
    using Result = DataResult;

    std::string PlayFabId;
    std::vector<std::string> Keys;

    void Members(JsonMembers& member) {
        member("PlayFabId", PlayFabId);
        member("Keys", Keys);
    }
};

struct UpdateUserData {
    static constexpr std::string_view kName = "UpdateUserData";
    using Result = EmptyResult;

    std::map<std::string, std::string> Data;
    UserDataPermission Permission = UserDataPermission::Private;

    void Members(JsonMembers& member) {
        member.Required("Data", Data);
        member("Permission", Permission);
    }
};

/// What only the server writes: "playerProgress", which is public, and "dev".
struct GetUserReadOnlyData {
    static constexpr std::string_view kName = "GetUserReadOnlyData";
    using Result = DataResult;

    std::string PlayFabId;
    std::vector<std::string> Keys;

    void Members(JsonMembers& member) {
        member("PlayFabId", PlayFabId);
        member("Keys", Keys);
    }
};

struct PlayerTagsResult {
    std::vector<std::string> Tags;

    void Members(JsonMembers& member) { member("Tags", Tags); }
};

/// The caller's own only.
struct GetPlayerTags {
    static constexpr std::string_view kName = "GetPlayerTags";
    using Result = PlayerTagsResult;

    std::string PlayFabId;

    void Members(JsonMembers& member) { member("PlayFabId", PlayFabId); }
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;

    void Members(JsonMembers& member) {
        member("StatisticName", StatisticName);
        member("Value", Value);
    }
};

struct PlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;

    void Members(JsonMembers& member) { member("Statistics", Statistics); }
};

/// "RankingPoints", "Kills", "Wins", "WinsCurrentSeason" and "Event": each has a leaderboard.
struct GetPlayerStatistics {
    static constexpr std::string_view kName = "GetPlayerStatistics";
    using Result = PlayerStatisticsResult;

    void Members(JsonMembers&) {}
};

struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::optional<std::string> DisplayName;
    /// Counted from 0.
    int Position = 0;
    int StatValue = 0;

    void Members(JsonMembers& member) {
        member("PlayFabId", PlayFabId);
        member("DisplayName", DisplayName);
        member("Position", Position);
        member("StatValue", StatValue);
    }
};

struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;

    void Members(JsonMembers& member) { member("Leaderboard", Leaderboard); }
};

/// A count below 1 asks for all there are.
struct GetLeaderboard {
    static constexpr std::string_view kName = "GetLeaderboard";
    using Result = GetLeaderboardResult;

    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = 10;

    void Members(JsonMembers& member) {
        member.Required("StatisticName", StatisticName);
        member("StartPosition", StartPosition);
        member("MaxResultsCount", MaxResultsCount);
    }
};

using GetLeaderboardAroundPlayerResult = GetLeaderboardResult;

/// Always holds the player: without a score, in last place with the value 0.
struct GetLeaderboardAroundPlayer {
    static constexpr std::string_view kName = "GetLeaderboardAroundPlayer";
    using Result = GetLeaderboardAroundPlayerResult;

    std::string StatisticName;
    std::string PlayFabId;
    int MaxResultsCount = 10;

    void Members(JsonMembers& member) {
        member.Required("StatisticName", StatisticName);
        member("PlayFabId", PlayFabId);
        member("MaxResultsCount", MaxResultsCount);
    }
};

struct FriendInfo {
    std::string FriendPlayFabId;
    /// The guest name of a friend who has chosen none.
    std::string TitleDisplayName;

    void Members(JsonMembers& member) {
        member("FriendPlayFabId", FriendPlayFabId);
        member("TitleDisplayName", TitleDisplayName);
    }
};

struct FriendsListResult {
    std::vector<FriendInfo> Friends;

    void Members(JsonMembers& member) { member("Friends", Friends); }
};

struct GetFriendsList {
    static constexpr std::string_view kName = "GetFriendsList";
    using Result = FriendsListResult;

    void Members(JsonMembers&) {}
};

enum class CloudScriptRevisionOption { Live, Latest };

struct LogStatement {
    /// "Info" or "Error".
    std::string Level;
    std::string Message;

    void Members(JsonMembers& member) {
        member("Level", Level);
        member("Message", Message);
    }
};

struct ScriptError {
    ErrorCode Code = ErrorCode::NotAllowed;
    /// A sentence fit to show to the player.
    std::string Message;

    void Members(JsonMembers& member) {
        member("Code", Code);
        member("Message", Message);
    }
};

struct ExecuteCloudScriptResult {
    /// Null when the function returns nothing, or was refused.
    Json FunctionResult;
    std::vector<LogStatement> Logs;
    /// Why the function was refused. It has changed nothing then.
    std::optional<ScriptError> Error;

    /// The result's text form: a text as it is, "True" or "False", empty for none, and otherwise its JSON.
    std::string ResultText() const;

    void Members(JsonMembers& member) {
        member("FunctionResult", FunctionResult);
        member("Logs", Logs);
        member("Error", Error);
    }
};

/// Calls one of the server's functions; docs/services.md lists them.
struct ExecuteCloudScript {
    static constexpr std::string_view kName = "ExecuteCloudScript";
    using Result = ExecuteCloudScriptResult;

    std::string FunctionName;
    Json FunctionParameter;
    /// The server has one revision, which is both.
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::Live;
    /// Notes the call in the server's log.
    bool GeneratePlayStreamEvent = false;

    void Members(JsonMembers& member) {
        member.Required("FunctionName", FunctionName);
        member("FunctionParameter", FunctionParameter);
        member("RevisionSelection", RevisionSelection);
        member("GeneratePlayStreamEvent", GeneratePlayStreamEvent);
    }
};

}  // namespace fizzwick::services
