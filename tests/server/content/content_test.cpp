#include "server/content/content.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace testing;

TEST(Content, HasPlentyOfPartsAndEachCanBeWonOrBought) {
    const Content content = Content::Load(AssetPath());
    std::set<std::string> obtainable(content.starterKit.items.begin(), content.starterKit.items.end());
    const auto addBundle = [&](const std::string& id) {
        for (const std::string& part : content.Item(id).Bundle->BundledItems) obtainable.insert(part);
    };
    for (const ShopRotation& rotation : content.shop.ShopRotations) std::ranges::for_each(rotation.Items, addBundle);
    for (const SeasonReward& reward : content.season.rewards) obtainable.insert(reward.rewards.front());
    for (const DropTable& table : content.dropTables) {
        for (const DropTableNode& node : table.Nodes) obtainable.insert(node.ResultItem);
    }

    std::map<std::string, int> byClass;
    for (const CatalogItem& item : content.catalog) {
        if (!IsCosmetic(item) || item.ItemClass == "Podium") continue;  // A podium comes with the rank.
        EXPECT_TRUE(obtainable.contains(item.ItemId)) << item.ItemId;
        ++byClass[item.ItemClass];
    }
    for (const char* slot : {"Head", "Body", "Arms", "Legs", "Hat"}) EXPECT_GE(byClass[slot], 8) << slot;
    EXPECT_GE(byClass["baseColor"], 12);
}

TEST(Content, TheTitleDataIsTextsThatTheGameCanRead) {
    const auto data = Content::Load(AssetPath()).TitleDataAt(0);
    EXPECT_TRUE(ParseNumber<int>(data.at("balancingTableVersion")));
    EXPECT_THAT(ReadJson<AbilityUpgrades>(data.at("abilityUpgradeData")), SizeIs(8));
    EXPECT_THAT(Json::Parse(data.at("battleRoyaleConfig")).At("ZoneRadius").Items(), Not(IsEmpty()));
    EXPECT_GT(ReadJson<ExternalConfig>(data.at("config")).RoyaleLobbyTime, 0);
    EXPECT_TRUE(Json::Parse(data.at("versionLive")).Find("Linux"));
    EXPECT_THAT(data, IsSupersetOf({Key("xpBalancing"), Key("networkProtocol"), Key("banner")}));
}

// The welcome used to be dated years before the season that a player meets it in.
TEST(Content, TheNewsAreOfTheSeasonThatTheGameIsPlayedIn) {
    const Content content = Content::Load(AssetPath());
    ASSERT_THAT(content.news, Not(IsEmpty()));
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(ManualClock::kDefaultStart.time_since_epoch());
    const int season = content.calendar.SeasonAt(now.count());
    for (const TitleNewsItem& item : content.news) {
        EXPECT_EQ(content.calendar.SeasonAt(item.Timestamp), season) << item.NewsId;
        EXPECT_LE(item.Timestamp, now.count()) << item.NewsId;
    }
}

TEST(Content, ATypoStopsTheLoadAndIsNamed) {
    const std::tuple<const char*, const char*, const char*, const char*> typos[] = {
        {"drop_tables.json", "Hat02", "Hat99", "Common names the unknown item Hat99"},
        {"drop_tables.json", "\"Weight\": 14", "\"Weight\": \"x\"", "drop_tables.json"},
        {"catalog/rewards.json", "[\"Rare\"]", "[\"Epic\"]", "unknown drop table Epic"},
        {"catalog/rewards.json", "[\"LootBox\"]", "[\"WrappedLootBox\"]", "contains itself"},
        {"catalog/robots.json", "Head02", "Head01", "lists Head01 twice"},
        {"catalog/shop.json", "\"GO\": 250", "\"XX\": 250", "cannot use 250 XX"},
        {"title_data.json", "robot.diver", "robot.driver", "robot.driver, which is no priced bundle"},
        {"title_data.json", "\"Level\": 3,", "\"Level\": 4,", "each level from 2"},
        {"season.json", "Legs08", "Legs80", "the season names the unknown item Legs80"},
        {"season.json", "1704099600", "1704099601", "Monday"},
        {"quests.json", "BombsPlaced", "BombsLaid", "unknown statistic BombsLaid"},
    };
    const TempFolder assets;
    for (const char* folder : {"server", "balance"}) {
        std::filesystem::copy(AssetPath(folder), assets / folder, std::filesystem::copy_options::recursive);
    }
    for (const auto& [file, right, wrong, fault] : typos) {
        const std::filesystem::path path = assets / "server" / file;
        const std::string original = ReadTextFile(path);
        ReplaceFile(path, ReplaceAll(original, right, wrong));
        EXPECT_THAT([&] { Content::Load(assets.Path()); }, FailsSaying(fault));
        ReplaceFile(path, original);
    }
}

}  // namespace
}  // namespace fizzwick::server
