#pragma once

// The records in the title data: the game's balancing and switches. Each is noted with its key.

#include "base/json_record.h"

namespace fizzwick::services {

/// What one level of one ability takes. What it does in a match is read by the simulation, as are the other keys of
/// assets/balance/.
struct UpgradeData {
    int Level = 0;
    int MinPlayerLevel = 0;
    int Cost = 0;

    void Members(JsonMembers& member) {
        member("Level", Level);
        member("MinPlayerLevel", MinPlayerLevel);
        member("Cost", Cost);
    }
};

/// "abilityUpgradeData": the rows of each ability, by its GUID.
using AbilityUpgrades = OrderedMap<std::vector<UpgradeData>>;

/// The XP that it takes to reach `Level` from the level before.
struct XPLevel {
    int Level = 0;
    int XP = 0;

    void Members(JsonMembers& member) {
        member("Level", Level);
        member("XP", XP);
    }
};

/// "xpBalancing"
struct XPBalancing {
    std::vector<XPLevel> XPLevels;

    int MaxLevel() const { return static_cast<int>(XPLevels.size()) + 1; }

    void Members(JsonMembers& member) { member("XPLevels", XPLevels); }
};

/// "priceData", in coins.
struct PriceData {
    int UnlockQuestSlotPrice = 0;
    int ResetAbilitiesPrice = 0;

    void Members(JsonMembers& member) {
        member("UnlockQuestSlotPrice", UnlockQuestSlotPrice);
        member("ResetAbilitiesPrice", ResetAbilitiesPrice);
    }
};

/// "config"
struct ExternalConfig {
    int MaxWaitTime = 0;
    int PlayerReadyTime = 0;
    int RoyaleLobbyTime = 0;
    int TournamentMinLevel = 0;

    void Members(JsonMembers& member) {
        member("MaxWaitTime", MaxWaitTime);
        member("PlayerReadyTime", PlayerReadyTime);
        member("RoyaleLobbyTime", RoyaleLobbyTime);
        member("TournamentMinLevel", TournamentMinLevel);
    }
};

/// The entry of a table whose first is for the winner, or 0 for a place that is not in it.
int RewardForPlace(const std::vector<int>& table, int place);

struct PostGameReward {
    std::vector<int> RankXP;
    std::vector<int> RankSP;
    int KillXP = 0;

    void Members(JsonMembers& member) {
        member("RankXP", RankXP);
        member("RankSP", RankSP);
        member("KillXP", KillXP);
    }
};

/// "postGameRewards"
struct PostGameRewards {
    PostGameReward Brawl;
    PostGameReward Rumble;
    PostGameReward Royale;

    /// By the name of a game mode. Null for a mode that earns nothing.
    const PostGameReward* ForMode(std::string_view gameMode) const;

    void Members(JsonMembers& member) {
        member("Brawl", Brawl);
        member("Rumble", Rumble);
        member("Royale", Royale);
    }
};

/// "tournamentConfig"
struct TournamentConfig {
    bool Enabled = false;
    int SpectatorCount = 0;
    std::vector<int> Rewards;

    void Members(JsonMembers& member) {
        member("Enabled", Enabled);
        member("SpectatorCount", SpectatorCount);
        member("Rewards", Rewards);
    }
};

/// "RankingPointsRewards"
struct RankingPointsRewards {
    std::vector<int> BrawlRP;
    std::vector<int> RumbleRP;
    /// The least points of each tier from 1 up.
    std::vector<int> Steps;
    std::vector<int> EndOfSeasonRewards;

    /// 0 is unranked.
    int TierOf(int points) const;

    void Members(JsonMembers& member) {
        member("BrawlRP", BrawlRP);
        member("RumbleRP", RumbleRP);
        member("Steps", Steps);
        member("EndOfSeasonRewards", EndOfSeasonRewards);
    }
};

/// "BotPartExceptionsData"
struct BotPartExceptionsData {
    std::vector<std::string> BotPartExceptions;

    void Members(JsonMembers& member) { member("BotPartExceptions", BotPartExceptions); }
};

/// "RankedSeasonConfig"
struct RankedSeasonConfig {
    int rankedEndingTimestamp = 0;

    void Members(JsonMembers& member) { member("rankedEndingTimestamp", rankedEndingTimestamp); }
};

struct ShopRotation {
    int Id = 0;
    std::vector<std::string> Items;

    void Members(JsonMembers& member) {
        member("Id", Id);
        member("Items", Items);
    }
};

/// "ShopRotationData"
struct ShopRotationData {
    int CurrentShopRotationIndex = 0;
    std::vector<ShopRotation> ShopRotations;

    void Members(JsonMembers& member) {
        member("CurrentShopRotationIndex", CurrentShopRotationIndex);
        member("ShopRotations", ShopRotations);
    }
};

struct SpecialOffer {
    std::string BundleId;
    int MinLevel = 0;
    int MaxLevel = 0;

    void Members(JsonMembers& member) {
        member("BundleId", BundleId);
        member("MinLevel", MinLevel);
        member("MaxLevel", MaxLevel);
    }
};

/// "SpecialOffersData"
struct SpecialOffersData {
    bool ActiveState = false;
    std::vector<SpecialOffer> SpecialOffers;
    int ReappearingCount = 0;

    void Members(JsonMembers& member) {
        member("ActiveState", ActiveState);
        member("SpecialOffers", SpecialOffers);
        member("ReappearingCount", ReappearingCount);
    }
};

/// "ModuleActiveStateData"
struct ModuleActiveStateData {
    bool ShopActive = false;
    bool FriendListActive = false;
    bool SeasonActive = false;
    bool TournamentActive = false;
    bool RankingActive = false;
    bool QuestsActive = false;
    bool CustomizingActive = false;
    bool AbilitySelectionActive = false;
    bool BoostAdsActive = false;
    bool BrawlModeActive = false;
    bool RumbleModeActive = false;
    bool CustomModeActive = false;
    bool RankedModeActive = false;
    bool BattleRoyalModeActive = false;
    bool TestTimerFix = false;

    void Members(JsonMembers& member) {
        member("ShopActive", ShopActive);
        member("FriendListActive", FriendListActive);
        member("SeasonActive", SeasonActive);
        member("TournamentActive", TournamentActive);
        member("RankingActive", RankingActive);
        member("QuestsActive", QuestsActive);
        member("CustomizingActive", CustomizingActive);
        member("AbilitySelectionActive", AbilitySelectionActive);
        member("BoostAdsActive", BoostAdsActive);
        member("BrawlModeActive", BrawlModeActive);
        member("RumbleModeActive", RumbleModeActive);
        member("CustomModeActive", CustomModeActive);
        member("RankedModeActive", RankedModeActive);
        member("BattleRoyalModeActive", BattleRoyalModeActive);
        member("TestTimerFix", TestTimerFix);
    }
};

struct SeasonBotConfig {
    int BotId = 0;
    int SeasonPoints = 0;

    void Members(JsonMembers& member) {
        member("BotId", BotId);
        member("SeasonPoints", SeasonPoints);
    }
};

/// "seasonLayerConfig"
struct SeasonLayerConfig {
    std::vector<SeasonBotConfig> SeasonBotConfigs;

    void Members(JsonMembers& member) { member("SeasonBotConfigs", SeasonBotConfigs); }
};

}  // namespace fizzwick::services
