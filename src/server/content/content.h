#pragma once

#include <filesystem>
#include <map>

#include "server/content/calendar.h"
#include "server/tournaments/series.h"
#include "services/protocol/backend/data_requests.h"
#include "services/protocol/backend/economy_requests.h"
#include "services/protocol/backend/progression_records.h"
#include "services/protocol/backend/title_data.h"

namespace fizzwick::server {

constexpr std::string_view kCoins = "GO";
constexpr std::string_view kCores = "AU";
constexpr std::string_view kTickets = "TT";
constexpr std::string_view kFreeOfCharge = "FC";
constexpr std::string_view kDiamonds = "DI";
constexpr std::string_view kRankingPointsCurrency = "RP";

constexpr std::string_view kLevelUpBox = "LootBox";
constexpr std::string_view kXpAdBoost = "XP_Boost_02";
constexpr std::string_view kSpAdBoost = "SP_Boost_02";
/// After the id of an ad's boost: the item that blocks the next ad while it lasts.
constexpr std::string_view kAdTimerSuffix = "_Ad_Timer";

/// season.json. Every season has the same track.
struct SeasonRules {
    UnixTime firstStart = 0;
    int weeks = 0;
    /// Given for a part or a colour that the player won in an earlier season.
    int coinsForOwnedReward = 0;
    /// The ranking points that leaving a ranked match costs.
    int quitPenalty = 0;
    /// The box that each rank tier from 1 up gets when the season ends.
    std::vector<std::string> rankBoxes;
    std::vector<services::SeasonReward> rewards;

    void Members(JsonMembers& member) {
        member.Required("firstStart", firstStart);
        member.Required("weeks", weeks);
        member("coinsForOwnedReward", coinsForOwnedReward);
        member("quitPenalty", quitPenalty);
        member("rankBoxes", rankBoxes);
        member("rewards", rewards);
    }
};

/// quests.json
struct QuestRules {
    int startingSlots = 0;
    int maxSlots = 0;
    std::vector<services::Quest> pool;

    void Members(JsonMembers& member) {
        member.Required("startingSlots", startingSlots);
        member.Required("maxSlots", maxSlots);
        member("pool", pool);
    }
};

/// new_player.json
struct StarterKit {
    services::CurrencyAmounts currencies;
    std::vector<std::string> items;

    void Members(JsonMembers& member) {
        member("currencies", currencies);
        member("items", items);
    }
};

/// A robot part or a colour, of which a player needs only one.
bool IsCosmetic(const services::CatalogItem& item);

/// The files that say what the game offers and at what price. Fixed once loaded.
struct Content {
    /// Throws an Error that names the file at fault, or what does not fit together.
    static Content Load(const std::filesystem::path& assetFolder);

    /// Null for an unknown id.
    const services::CatalogItem* FindItem(std::string_view itemId) const;
    const services::DropTable* FindDropTable(std::string_view tableId) const;

    /// For ids that the content itself names.
    const services::CatalogItem& Item(std::string_view itemId) const;

    const services::ShopRotation& ShopRotationAt(UnixTime time) const;

    /// Every key's JSON text, with the shop's rotation and the season's end as they are at that time.
    std::map<std::string, std::string, std::less<>> TitleDataAt(UnixTime time) const;

    Json titleData;
    services::AbilityUpgrades abilities;
    services::XPBalancing levels;
    services::PriceData prices;
    services::PostGameRewards matchRewards;
    services::RankingPointsRewards ranking;
    services::ShopRotationData shop;
    services::SpecialOffersData offers;

    std::vector<services::CatalogItem> catalog;
    std::vector<services::DropTable> dropTables;
    /// Newest first.
    std::vector<services::TitleNewsItem> news;
    SeasonRules season;
    Calendar calendar;
    QuestRules quests;
    StarterKit starterKit;
    std::vector<SeriesRules> tournaments;
    std::string recoveryMail;
    std::string recoveryPage;
};

}  // namespace fizzwick::server
