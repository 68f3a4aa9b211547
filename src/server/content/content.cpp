/*
 * Loads the game's content from the asset folder into one Content and answers lookups in it. Load
 * reads the title data first and fills typed records from its keys, then reads the server's own
 * files. At the end it hands the whole to FindContentFaults, so a Content that it returns has
 * passed those checks. FindItem and FindDropTable give null for an unknown id, where Item throws.
 * ShopRotationAt and TitleDataAt also depend on the time, through the calendar.
 */
#include "server/content/content.h"

#include <algorithm>

#include "base/files.h"
#include "server/content/content_check.h"

namespace fizzwick::server {
namespace {

using namespace services;
using Path = std::filesystem::path;

Json ReadJsonFile(const Path& file) {
    return Json::Parse(ReadTextFile(file), file.string());
}

template <class T>
T ReadRecordFile(const Path& file) {
    return FromJson<T>(ReadJsonFile(file), JsonNames::Exact, file.string());
}

/// The rules of a match are shared with the simulation's tests, so they stand apart: a file for each key.
Json ReadTitleData(const Path& assetFolder) {
    Json titleData = ReadJsonFile(assetFolder / "server/title_data.json");
    // The file's name without its extension becomes the key, so a balance file named
    // priceData.json would supply "priceData".
    for (const Path& file : ListFiles(assetFolder / "balance", ".json")) {
        titleData.Set(file.stem().string(), ReadJsonFile(file));
    }
    return titleData;
}

template <class T>
void ReadTitleKey(const Json& titleData, std::string_view key, T& record) {
    record = FromJson<T>(titleData.At(key), JsonNames::Exact, fmt::format("the title data's \"{}\"", key));
}

std::vector<CatalogItem> ReadCatalog(const Path& folder) {
    std::vector<CatalogItem> catalog;
    for (const Path& file : ListFiles(folder, ".json")) {
        for (Json entry : ReadRecordFile<std::vector<Json>>(file)) {
            // Turns JSON nested under CustomData into a string that holds its text, before the
            // record is read. Dump has returned its result by the time Set replaces the value that
            // `custom` points to.
            if (const Json* custom = entry.Find("CustomData")) entry.Set("CustomData", custom->Dump());
            catalog.push_back(FromJson<CatalogItem>(entry, JsonNames::Exact, file.string()));
        }
    }
    return catalog;
}

}  // namespace

bool IsCosmetic(const CatalogItem& item) {
    // The comparison is exact and case-sensitive. The duplicate rule of the inventory and the
    // checks of ids and drop tables all go by this list, so a new class of part has to be added
    // here.
    constexpr std::string_view kClasses[] = {"Head", "Body",   "Arms",      "Legs",
                                             "Hat",  "Podium", "baseColor", "emissionColor"};
    return std::ranges::find(kClasses, item.ItemClass) != std::end(kClasses);
}

Content Content::Load(const Path& assetFolder) {
    Content content;
    content.titleData = ReadTitleData(assetFolder);
    ReadTitleKey(content.titleData, "abilityUpgradeData", content.abilities);
    ReadTitleKey(content.titleData, "xpBalancing", content.levels);
    ReadTitleKey(content.titleData, "priceData", content.prices);
    ReadTitleKey(content.titleData, "postGameRewards", content.matchRewards);
    ReadTitleKey(content.titleData, "RankingPointsRewards", content.ranking);
    ReadTitleKey(content.titleData, "ShopRotationData", content.shop);
    ReadTitleKey(content.titleData, "SpecialOffersData", content.offers);

    const Path folder = assetFolder / "server";
    content.catalog = ReadCatalog(folder / "catalog");
    content.dropTables = ReadRecordFile<std::vector<DropTable>>(folder / "drop_tables.json");
    content.news = ReadRecordFile<std::vector<TitleNewsItem>>(folder / "news.json");
    std::ranges::sort(content.news, std::greater(), &TitleNewsItem::Timestamp);
    content.season = ReadRecordFile<SeasonRules>(folder / "season.json");
    // Overrides whatever the file says, so that no reward of the track is left disabled.
    for (SeasonReward& reward : content.season.rewards) reward.enabled = true;
    // Needs the season rules read just above. The constructor throws if the start is not a Monday
    // at 09:00 UTC or a season has less than one week.
    content.calendar = Calendar(content.season.firstStart, content.season.weeks);
    content.quests = ReadRecordFile<QuestRules>(folder / "quests.json");
    content.starterKit = ReadRecordFile<StarterKit>(folder / "new_player.json");
    content.tournaments = ReadRecordFile<std::vector<SeriesRules>>(folder / "tournaments.json");
    content.recoveryMail = ReadTextFile(folder / "recovery/mail.txt");
    content.recoveryPage = ReadTextFile(folder / "recovery/page.html");

    // Comes last because the checks compare the loaded parts with one another. The faults are
    // joined into one Error, so that a single start shows them together.
    if (const std::vector<std::string> faults = FindContentFaults(content); !faults.empty()) {
        throw Error("the content in {} does not fit together: {}", folder.string(),
                    fmt::to_string(fmt::join(faults, "; ")));
    }
    return content;
}

const CatalogItem* Content::FindItem(std::string_view itemId) const {
    // The first match wins, and the check for duplicate ids relies on that. The pointer leads into
    // the catalog vector and holds only while its elements stay in place.
    const auto found = std::ranges::find(catalog, itemId, &CatalogItem::ItemId);
    return found == catalog.end() ? nullptr : &*found;
}

const DropTable* Content::FindDropTable(std::string_view tableId) const {
    const auto found = std::ranges::find(dropTables, tableId, &DropTable::TableId);
    return found == dropTables.end() ? nullptr : &*found;
}

const CatalogItem& Content::Item(std::string_view itemId) const {
    const CatalogItem* item = FindItem(itemId);
    if (!item) throw Error("the catalog has no item {}", itemId);
    return *item;
}

const ShopRotation& Content::ShopRotationAt(UnixTime time) const {
    // WeekAt is never negative and the content check refuses an empty list, so the index is in
    // range. With 3 rotations, week 7 gets index 7 % 3 = 1.
    return shop.ShopRotations[calendar.WeekAt(time) % shop.ShopRotations.size()];
}

std::map<std::string, std::string, std::less<>> Content::TitleDataAt(UnixTime time) const {
    std::map<std::string, std::string, std::less<>> texts;
    for (const JsonMember& key : titleData.Members()) texts[key.name] = key.value.Dump();
    // This key and the next are written after the loop, so they replace any text that the title
    // data has under the same names. Only the current Id depends on the time; the list goes out
    // whole.
    texts["ShopRotationData"] = WriteJson(ShopRotationData{ShopRotationAt(time).Id, shop.ShopRotations});
    // Seasons leave no gap between them, so this one ends where the next one starts.
    const UnixTime seasonEnd = calendar.StartOfSeason(calendar.SeasonAt(time) + 1);
    texts["RankedSeasonConfig"] = WriteJson(RankedSeasonConfig{static_cast<int>(seasonEnd)});
    return texts;
}

}  // namespace fizzwick::server
