/*
 * Defines the records that cross between the game and the server's cloud functions, or lie as JSON
 * texts in a player's stored data. An argument travels in ExecuteCloudScript's FunctionParameter
 * and a result comes back in FunctionResult. A record's Members pairs fields with their JSON
 * names, and nested records and lists are passed on in the same way. Those quoted names are the
 * format that both sides share, so renaming a field must leave its string alone, odd capitals
 * included.
 */
#pragma once

// The arguments and results of the cloud functions for levels, abilities, loot, seasons and quests.

#include "base/json_record.h"

namespace fizzwick::services {

struct AbilityData {
    std::string Guid;
    /// 0 until it is bought.
    int Level = 0;
    // Kept apart from Level, so that a change to one leaves the other as it was.
    int UltimateID = 0;

    void Members(JsonMembers& member) {
        member("Guid", Guid);
        member("Level", Level);
        member("UltimateID", UltimateID);
    }
};

// GetUserReadOnlyData answers with a map of strings, so the value under this key is a JSON text
// that still has to be read into a PlayerProgress. Keys in that map are case-sensitive.
constexpr std::string_view kPlayerProgressKey = "playerProgress";

/// The read-only user data under that key.
struct PlayerProgress {
    int CurrentLevel = 0;
    /// Earned within the current level.
    int TotalXP = 0;
    int NextLevelXP = 0;
    int LastLevelXP = 0;
    // The member has the same name as its element type and hides it inside this struct, which is
    // why the type is written with services:: here and in the method signatures.
    std::vector<services::AbilityData> AbilityData;

    /// Null without an entry.
    services::AbilityData* GetAbilityData(std::string_view guid);
    // Holds the actual search; the overload above calls it and casts the const away, so both find
    // the same entry.
    const services::AbilityData* GetAbilityData(std::string_view guid) const;

    void Members(JsonMembers& member) {
        member("CurrentLevel", CurrentLevel);
        member("TotalXP", TotalXP);
        member("NextLevelXP", NextLevelXP);
        member("LastLevelXP", LastLevelXP);
        member("AbilityData", AbilityData);
    }
};

// Names the ability by Guid, the same key by which PlayerProgress::GetAbilityData finds its entry.
struct AbilityUpgradeRequest {
    std::string Guid;
    int Level = 0;

    void Members(JsonMembers& member) {
        member("Guid", Guid);
        member("Level", Level);
    }
};

/// Rank tiers in a ranked match: the player's, and the mean of the others'.
struct RankingData {
    int ownRank = 0;
    // The player's own tier is not part of the mean: a player of tier 6 against tiers 2, 3 and 4
    // has 3 here, not 3.75. As an int it cannot hold a fraction, so a mean such as 2.5 has to be
    // made whole before it is stored.
    int rankAverage = 0;

    void Members(JsonMembers& member) {
        member("ownRank", ownRank);
        member("rankAverage", rankAverage);
    }
};

// A default-constructed result has Rank 0, which reads as a player who left without a place, so
// Rank must be set for anyone who finished.
struct MatchResult {
    std::string GameMode;
    int XP = 0;
    int PlayerCount = 0;
    int WinsRequired = 0;
    int DrawCount = 0;
    int KillCount = 0;
    /// 1 for the winner. Below 1 for a player who left without a place.
    int Rank = 0;
    services::RankingData RankingData;

    void Members(JsonMembers& member) {
        member("GameMode", GameMode);
        member("XP", XP);
        member("PlayerCount", PlayerCount);
        member("WinsRequired", WinsRequired);
        member("DrawCount", DrawCount);
        member("KillCount", KillCount);
        member("Rank", Rank);
        member("RankingData", RankingData);
    }
};

struct ProcessedMatchResult {
    int SPBonus = 0;
    int PositionBonus = 0;
    int KillBonus = 0;
    int RankingPoints = 0;
    bool DidRankUp = false;

    void Members(JsonMembers& member) {
        member("SPBonus", SPBonus);
        member("PositionBonus", PositionBonus);
        member("KillBonus", KillBonus);
        member("RankingPoints", RankingPoints);
        member("DidRankUp", DidRankUp);
    }
};

struct LootboxContent {
    std::string Item;
    std::vector<std::string> guaranteed;
    // Names and amounts pair up by index: "GO", "DI" with 50, 5 means 50 coins and 5 diamonds.
    // Add, remove and sort in both lists together, or amounts end up with the wrong currency.
    std::vector<std::string> VirtualCurrencyNames;
    std::vector<int> VirtualCurrencyAmounts;
    bool DidRankUp = false;

    void Members(JsonMembers& member) {
        member("Item", Item);
        member("guaranteed", guaranteed);
        member("VirtualCurrencyNames", VirtualCurrencyNames);
        member("VirtualCurrencyAmounts", VirtualCurrencyAmounts);
        member("DidRankUp", DidRankUp);
    }
};

// As neededSeasonPoints is a step and not a total, a reward's threshold is the running sum up to
// it: steps of 100, 150 and 200 are reached at 100, 250 and 450 points. The order of the rewards
// therefore matters, and changing one step moves the thresholds of those after it.
struct SeasonReward {
    int id = 0;
    /// Counted from the reward before.
    int neededSeasonPoints = 0;
    bool enabled = false;
    std::vector<std::string> rewards;

    void Members(JsonMembers& member) {
        member("id", id);
        member("neededSeasonPoints", neededSeasonPoints);
        member("enabled", enabled);
        member("rewards", rewards);
    }
};

struct PlayerSeasonData {
    int id = 0;
    bool currentSeason = false;
    bool initialized = false;
    bool lastChangesAppliedTimestamp = false;
    std::string name;
    int currentSeasonPoints = 0;
    int maxSeasonPoints = 0;
    int startingTimestamp = 0;
    int endingTimestamp = 0;
    // Holds ids rather than positions in the rewards list, so look a reward up by
    // SeasonReward::id.
    std::vector<int> collectedRewardIds;
    std::vector<SeasonReward> rewards;

    void Members(JsonMembers& member) {
        member("id", id);
        member("currentSeason", currentSeason);
        member("initialized", initialized);
        member("lastChangesAppliedTimestamp", lastChangesAppliedTimestamp);
        member("name", name);
        member("currentSeasonPoints", currentSeasonPoints);
        member("maxSeasonPoints", maxSeasonPoints);
        member("startingTimestamp", startingTimestamp);
        member("endingTimestamp", endingTimestamp);
        member("collectedRewardIds", collectedRewardIds);
        member("rewards", rewards);
    }
};

/// The lifetime counts that the game keeps and quests are measured by. They are stored under these names.
enum class PlayerStat {
    // Takes the value 0, so a value-initialized PlayerStat is this one and not BombsPlaced.
    UselessStat,
    BombsPlaced,
    FizzwickKilled,
    FizzwickStunned,
    BlocksDestroyed,
    PickupsCollected,
    CapacityCollected,
    RangeCollected,
    SpeedCollected,
    KillsWithBomb,
    KillsWithTriggerBomb,
    KillsWithRemoteBomb,
    DiedToBomb,
    DiedToTriggerBomb,
    DiedToRemoteBomb,
    MatchesWon,
    RoundsWon,
    RoundsPlayed,
    MatchesPlayed,
    Finished2nd,
    Finished3rd,
    Deaths,
    AbilitiesUsed,
    StunsAbilitiesUsed,
    ShieldAbilitiesUsed,
    KickAbilitiesUsed,
    RemoteBombAbilitiesUsed,
    TriggerBombAbilitiesUsed,
    BuildAbilitiesUsed,
    JumpAbilitiesUsed,
    PlayedWithNFriends,
    RoundsWithFriendsPlayed,
    XPpEarned,
    LevelReached,
    CoinsCollected,
    DiamondsCollected,
    QuestsCompleted,
    LootBoxesReceived,
    // The values follow from position and run from 0 to 38. A new name at the end leaves the
    // others' numbers as they are, while one in the middle shifts those after it.
    GhostAbilitiesUsed,
};

struct StoredStat {
    int intValue = 0;
    // A stat is saved by name and not by number, so renaming an enumerator of PlayerStat cuts it
    // off from the counts already stored.
    std::string playerStatString;

    void Members(JsonMembers& member) {
        member("intValue", intValue);
        member("playerStatString", playerStatString);
    }
};

// UpdateUserData takes its values as strings, so a StoredStats has to be written as a JSON text
// before it is stored under this key.
constexpr std::string_view kPlayerStatsKey = "PlayerStats";

/// The user data under that key.
struct StoredStats {
    // Both lists have the same kind of entry, and nothing in an entry tells which list it came
    // from.
    std::vector<StoredStat> playerStats;
    std::vector<StoredStat> preGamePlayerStats;

    void Members(JsonMembers& member) {
        member("playerStats", playerStats);
        member("preGamePlayerStats", preGamePlayerStats);
    }
};

struct Quest {
    bool completed = false;
    int currentValue = 0;
    std::string description;
    float dropWeight = 0;
    bool enabled = false;
    /// The quest's id, and the term of its title.
    std::string name;
    std::string playerStatString;
    // A lifetime count does not start again with a new quest, so the quest keeps the count it
    // began from: with 40 here, a count of 45 stands for 5 since then.
    int playerStatValueWhenCreated = 0;
    float progress = 0;
    int repeatEveryDays = 0;
    // Separate from completed, so a finished quest can still have its reward waiting.
    bool rewardCollected = false;
    std::vector<std::string> rewards;
    int targetValue = 0;
    int unlockLvl = 0;
    int xpRewards = 0;
    int seasonPoints = 0;

    void Members(JsonMembers& member) {
        member("completed", completed);
        member("currentValue", currentValue);
        member("description", description);
        member("dropWeight", dropWeight);
        member("enabled", enabled);
        member("name", name);
        member("playerStatString", playerStatString);
        member("playerStatValueWhenCreated", playerStatValueWhenCreated);
        member("progress", progress);
        member("repeatEveryDays", repeatEveryDays);
        member("rewardCollected", rewardCollected);
        member("rewards", rewards);
        member("targetValue", targetValue);
        member("unlockLvl", unlockLvl);
        member("xpRewards", xpRewards);
        member("seasonPoints", seasonPoints);
    }
};

// Has no Members and so names no JSON keys, unlike QuestInventory, which shares its list of
// quests.
struct QuestListContainer {
    std::vector<Quest> questList;
    int rerollsLeft = 0;
};

/// The result of "GetQuestInventory".
struct QuestInventory {
    /// Newest last.
    std::vector<Quest> questList;
    // A number of its own, not derived from questList, whose size may differ from it.
    int questSlots = 0;

    void Members(JsonMembers& member) {
        // Both fields are marked as required, whereas the other records here pass theirs as plain
        // members.
        member.Required("questList", questList);
        member.Required("questSlots", questSlots);
    }
};

}  // namespace fizzwick::services
