/*
 * Cross-checks a loaded Content and collects a message for each fault instead of stopping at the
 * first. FindContentFaults builds a ContentCheck, whose constructor runs the checks in turn; they
 * report through Expect, which adds to `faults` when a condition fails. An empty list means that
 * the content passed. Other code leans on this and dereferences or indexes without asking again:
 * when it opens a loot box, draws from a table, grants nested bundles or picks the shop's
 * rotation.
 */
#include "server/content/content_check.h"

#include <algorithm>
#include <set>

#include "base/text.h"

namespace fizzwick::server {
namespace {

using namespace services;

// Inventory's NameOf has words for the first three only, and a free price is never refused for
// lack of funds. Another currency here needs a name there too.
constexpr std::string_view kPriceCurrencies[] = {kCoins, kCores, kTickets, kFreeOfCharge};
// Being free is a price and not something to give, so it is missing here. Diamonds and ranking
// points can be given but not spent, since Inventory::Credit adds them to statistics and not to a
// balance.
constexpr std::string_view kRewardCurrencies[] = {kCoins, kCores, kTickets, kDiamonds, kRankingPointsCurrency};
constexpr int kMaxBundleDepth = 4;

class ContentCheck {
public:
    // The checks run in the body, when `faults` and `content_` are both ready. Items are visited
    // by reference because CheckItem compares addresses; a loop over copies would report each item
    // as a duplicate.
    explicit ContentCheck(const Content& content) : content_(content) {
        for (const CatalogItem& item : content.catalog) CheckItem(item);
        for (const DropTable& table : content.dropTables) CheckDropTable(table);
        CheckFixedItems();
        CheckShop();
        CheckLevels();
        CheckSeason();
        CheckQuests();
        CheckTournaments();
    }

    std::vector<std::string> faults;

private:
    // The message is formatted only on failure, but the arguments are evaluated on each call, so
    // they must be valid even when the condition is about a null pointer. ExpectOffer therefore
    // passes the id and nothing read from the item.
    template <class... Args>
    void Expect(bool holds, fmt::format_string<const Args&...> fault, const Args&... args) {
        if (!holds) faults.push_back(fmt::vformat(fault, fmt::make_format_args(args...)));
    }

    void ExpectItem(std::string_view where, std::string_view itemId) {
        Expect(content_.FindItem(itemId), "{} names the unknown item {}", where, itemId);
    }

    void ExpectItems(std::string_view where, const std::vector<std::string>& itemIds) {
        for (const std::string& itemId : itemIds) ExpectItem(where, itemId);
    }

    void ExpectAmounts(std::string_view where, const CurrencyAmounts& amounts,
                       std::span<const std::string_view> known) {
        for (const auto& [currency, amount] : amounts) {
            // An amount of zero passes; a negative one fails, as does a currency outside the
            // caller's list.
            Expect(std::ranges::count(known, currency) && amount >= 0, "{} cannot use {} {}", where, amount, currency);
        }
    }

    void ExpectOffer(std::string_view where, std::string_view itemId) {
        const CatalogItem* item = content_.FindItem(itemId);
        // An unknown id, an item that is no bundle and a bundle without a price all give this same
        // fault.
        Expect(item && item->Bundle && !item->VirtualCurrencyPrices.empty(), "{} offers {}, which is no priced bundle",
               where, itemId);
    }

    // The item itself is at depth 0, so bundles at depths 0 to 3 pass and one at depth 4 fails. A
    // bundle that contains itself also reaches depth 4, which ends the recursion. Inventory::Grant
    // recurses in the same way without a limit of its own. Unknown ids count as no bundle here,
    // since ExpectItems reports them.
    bool NestsTooDeep(const CatalogItem* item, int depth = 0) const {
        if (!item || !item->Bundle) return false;
        return depth == kMaxBundleDepth || std::ranges::any_of(item->Bundle->BundledItems, [&](const std::string& id) {
                   return NestsTooDeep(content_.FindItem(id), depth + 1);
               });
    }

    void CheckItem(const CatalogItem& item) {
        const std::string& id = item.ItemId;
        // FindItem returns the first entry with the id. If entries 3 and 9 share one, the lookup
        // for entry 9 finds the address of entry 3, and the second entry is reported.
        Expect(content_.FindItem(id) == &item, "the catalog lists {} twice", id);
        Expect(!item.ItemClass.empty() && !item.DisplayName.empty(), "{} needs a class and a display name", id);
        // The game tells parts and colours apart by their ids alone.
        const std::string mark = ReplaceAll(item.ItemClass, "Color", "_");
        Expect(!IsCosmetic(item) || id.starts_with(mark), "the id of {} must begin with {}", id, mark);
        Expect(!NestsTooDeep(&item), "the bundle {} contains itself, or is nested too deep", id);
        // OpenLootBox dereferences the container of a box and takes the first drawn item without a
        // check, so each box needs a container with at least one table.
        Expect(item.ItemClass != "LootBox" || (item.Container && !item.Container->ResultTableContents.empty()),
               "the box {} has no drop table", id);
        ExpectAmounts(id, item.VirtualCurrencyPrices, kPriceCurrencies);
        Expect(item.VirtualCurrencyPrices.size() <= 1, "{} has more than one price", id);
        Expect(!FindAmount(item.VirtualCurrencyPrices, kFreeOfCharge) || item.Consumable,
               "{} is free and could be taken without end", id);
        if (item.Bundle) {
            ExpectItems(id, item.Bundle->BundledItems);
            ExpectAmounts(id, item.Bundle->BundledVirtualCurrencies, kRewardCurrencies);
        }
        if (item.Container) CheckContainer(id, *item.Container);
    }

    void CheckContainer(std::string_view id, const CatalogItemContainer& container) {
        ExpectItems(id, container.ItemContents);
        ExpectAmounts(id, container.VirtualCurrencyContents, kRewardCurrencies);
        for (const std::string& table : container.ResultTableContents) {
            // Opening a container dereferences the table that it looks up, so an unknown name must
            // not get past this point.
            Expect(content_.FindDropTable(table), "{} names the unknown drop table {}", id, table);
        }
    }

    void CheckDropTable(const DropTable& table) {
        // DrawItem gives weight 0 to parts and colours that the player has. A table of two heads
        // would leave nothing to draw for a player who has both, so at least one known item that
        // is not cosmetic must be in it.
        bool neverRunsOut = false;
        for (const DropTableNode& node : table.Nodes) {
            ExpectItem(table.TableId, node.ResultItem);
            Expect(node.Weight > 0, "{} gives {} no weight", table.TableId, node.ResultItem);
            const CatalogItem* item = content_.FindItem(node.ResultItem);
            neverRunsOut |= item && !IsCosmetic(*item);
        }
        Expect(neverRunsOut, "{} has nothing for a player who owns every part", table.TableId);
    }

    // Covers item ids that stand in the code, such as "XP_Boost_02" and its timer
    // "XP_Boost_02_Ad_Timer", and then those of the starter kit and the bots' exceptions. The
    // exceptions are optional: without that key, nothing is checked.
    void CheckFixedItems() {
        ExpectItem("a level-up", kLevelUpBox);
        for (const std::string_view boost : {kXpAdBoost, kSpAdBoost}) {
            ExpectItems("an ad", {std::string(boost), fmt::format("{}{}", boost, kAdTimerSuffix)});
        }
        ExpectItems("the starter kit", content_.starterKit.items);
        ExpectAmounts("the starter kit", content_.starterKit.currencies, kRewardCurrencies);
        if (const Json* exceptions = content_.titleData.Find("BotPartExceptionsData")) {
            ExpectItems("BotPartExceptionsData", FromJson<BotPartExceptionsData>(*exceptions).BotPartExceptions);
        }
    }

    void CheckShop() {
        Expect(!content_.shop.ShopRotations.empty(), "the shop has no rotation");
        int id = 0;
        for (const ShopRotation& rotation : content_.shop.ShopRotations) {
            // ShopRotationAt picks by position while TitleDataAt sends the Id, so the two must
            // agree. The counter moves on even after a fault.
            Expect(rotation.Id == id++, "the shop's rotations must be numbered from 0");
            for (const std::string& itemId : rotation.Items) ExpectOffer("a shop rotation", itemId);
        }
        for (const SpecialOffer& offer : content_.offers.SpecialOffers) ExpectOffer("a special offer", offer.BundleId);
    }

    void CheckLevels() {
        Expect(!content_.levels.XPLevels.empty(), "xpBalancing has no rows");
        int level = 2;
        for (const XPLevel& row : content_.levels.XPLevels) {
            // The first row is for level 2, so level 1 has none. The increment sits in the first
            // operand, which is evaluated for each row; behind the && it would be skipped whenever
            // the other test failed, and later rows would be compared with the wrong level.
            Expect(row.Level == level++ && row.XP > 0, "xpBalancing must give XP for each level from 2, in order");
        }
        for (const auto& [guid, rows] : content_.abilities) {
            level = 1;
            for (const UpgradeData& row : rows) {
                Expect(row.Level == level++ && row.Cost >= 0, "{} must have a cost for each level from 1", guid);
                // A row that asks for a higher player level than the XP table reaches could never
                // be bought.
                Expect(row.MinPlayerLevel <= content_.levels.MaxLevel(), "{} has a level out of anyone's reach", guid);
            }
        }
    }

    void CheckSeason() {
        int id = 1;
        for (const SeasonReward& reward : content_.season.rewards) {
            Expect(reward.id == id++, "the season's rewards must be numbered from 1");
            Expect(reward.neededSeasonPoints > 0 && !reward.rewards.empty(),
                   "season reward {} needs points and an item", reward.id);
            ExpectItems("the season", reward.rewards);
        }
        const std::vector<std::string>& boxes = content_.season.rankBoxes;
        const RankingPointsRewards& ranking = content_.ranking;
        Expect(std::ranges::is_sorted(ranking.Steps), "the rank tiers must ascend");
        Expect(boxes.size() == ranking.Steps.size(), "each rank tier needs one box");
        // Collects the coins of each box in tier order and compares the whole list, so both values
        // and order must match. Boxes with 100 coins and with none give {100, 0}: a box without
        // coins adds a 0 and keeps its place.
        std::vector<int> coins;
        for (const std::string& boxId : boxes) {
            const CatalogItem* box = content_.FindItem(boxId);
            if (box && box->Container)
                coins.push_back(FindAmount(box->Container->VirtualCurrencyContents, kCoins).value_or(0));
        }
        Expect(coins == ranking.EndOfSeasonRewards, "EndOfSeasonRewards must be the coins in the rank boxes");
    }

    void CheckTournaments() {
        std::set<std::string_view> keys;
        for (const SeriesRules& series : content_.tournaments) {
            // An empty text from FindFault means that the series has no fault of its own.
            // Duplicate keys and unknown prize items are looked for here, since they need the
            // other series and the catalog.
            const std::string fault = FindFault(series);
            Expect(fault.empty(), "the tournament {}: {}", series.key, fault);
            Expect(keys.insert(series.key).second, "the tournament {} is listed twice", series.key);
            for (const TournamentPrize& prize : series.prizes) {
                for (const TournamentItem& item : prize.Items) ExpectItems(series.key, {item.ExternalId});
            }
        }
    }

    void CheckQuests() {
        std::set<std::string_view> names;
        int forBeginners = 0;
        for (const Quest& quest : content_.quests.pool) {
            Expect(names.insert(quest.name).second, "the quest {} is listed twice", quest.name);
            Expect(ParseEnum<PlayerStat>(quest.playerStatString).has_value(), "{} counts the unknown statistic {}",
                   quest.name, quest.playerStatString);
            Expect(quest.targetValue > 0 && quest.dropWeight > 0, "{} needs a target and a weight", quest.name);
            ExpectItems(quest.name, quest.rewards);
            // Adds 1 for each quest open at level 1. The test below is strict: with 3 slots at
            // most, 4 such quests are needed, so that one is still left over when the slots hold 3
            // different ones.
            forBeginners += quest.unlockLvl <= 1;
        }
        Expect(forBeginners > content_.quests.maxSlots, "there must be more quests for level 1 than slots");
    }

    const Content& content_;
};

}  // namespace

std::vector<std::string> FindContentFaults(const Content& content) {
    return ContentCheck(content).faults;
}

}  // namespace fizzwick::server
