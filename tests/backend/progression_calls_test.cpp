/*
 * Exercises the gateway's quests, loot boxes, purchases, shop offers and rankings, mostly by
 * replacing or losing chosen server answers. Return, Refuse and Fail leave a canned reply that
 * stays until it is overwritten or erased from replies, while Lose affects one call. Settle waits
 * for all requests to finish, so it has to stand between a call and the checks on its result. The
 * recurring rule is that a bad answer must neither pass for success nor damage records already
 * held.
 */
#include "backend/gateway_test.h"
#include "backend/play_fab_string_translator.h"
#include "backend/player_data_gatherer.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::CatalogItem;

class ProgressionCalls : public GatewayTest {
protected:
    // The sign-in lets tests start with catalog and inventory loaded. Its requests are already in
    // calls, so tests look for particular names there and not at the total.
    ProgressionCalls() { game.SignIn(); }
};

TEST_F(ProgressionCalls, ARefusalOrAFailureIsNeverReportedAsSuccess) {
    // The key is the name of the cloud function that the operation calls, so one string serves
    // both to stage the reply and to choose the call.
    const std::map<std::string, std::function<void(Callback<bool>)>> operations{
        {"RequestRewardedAdXp", [](const auto& done) { Gateway().RequestRewardedAdXp(5, done); }},
        {"Reskill", [](const auto& done) { Gateway().ResetAbilities(done); }},
        {"UnlockQuestSlot", [](const auto& done) { Gateway().UnlockQuestSlot(done); }},
        {"redeemQuest", [](const auto& done) { Gateway().RedeemQuest({}, done); }},
    };
    game.Allow("Refused");
    for (const auto& [function, operation] : operations) {
        Return(function, true);
        // Outcome gives an empty optional if the callback never ran. That equals neither true nor
        // false, so a call that stays silent fails these checks as well.
        EXPECT_EQ(Outcome(operation), true) << function;
        Refuse(function);
        EXPECT_EQ(Outcome(operation), false) << function;
        Fail(function);
        EXPECT_EQ(Outcome(operation), false) << function;
    }
    // The function ran without error here but answered false, which must be passed on as false and
    // not taken for success because a reply arrived.
    Return("redeemQuest", false);
    EXPECT_EQ(Outcome(operations.at("redeemQuest")), false);
}

TEST_F(ProgressionCalls, AnAnswerWithoutItsRecordKeepsTheOldOne) {
    Gateway().GetPlayFabQuestInventory({});
    Settle();
    // Joins the season, the drop tables and the quest slots into one text, so a change to any of
    // them shows in a single comparison.
    const auto records = [] {
        return WriteJson(Gateway().SeasonData.value()) + WriteJson(Gateway().DropTables) +
               std::to_string(Gateway().UnlockedQuestSlots);
    };
    const std::string before = records();
    // Slots must start above zero, or a reset to zero by a bad answer would go unnoticed.
    EXPECT_GT(Gateway().UnlockedQuestSlots, 0);

    game.Allow("");
    // Three kinds of unusable result: no value, a string holding an unfinished object, and a
    // number where a record belongs.
    for (const Json& result : {Json(), Json("{"), Json(7)}) {
        for (const char* name : {"GetSeasonData", "RedeemSeasonReward", "GetQuestInventory", "GetDropTableItems"}) {
            Return(name, result);
        }
        Gateway().GetSeasonData();
        Gateway().GetDropTableItems();
        Gateway().GetPlayFabQuestInventory({this, [] { ADD_FAILURE(); }});
        // Outcome settles every pending request, so the three calls above are answered too before
        // the records are compared.
        EXPECT_EQ(Outcome<bool>([](const auto& done) { Gateway().RedeemSeasonReward(1, done); }), false);
        EXPECT_EQ(records(), before);
    }
}

TEST_F(ProgressionCalls, ABoughtBoxCanBeOpened) {
    const int boxes = Gateway().Inventory.LootBoxCount;
    Gateway().BuyItem(*Gateway().GetItem("freelootbox"));
    Settle();
    ASSERT_EQ(Gateway().Inventory.LootBoxCount, boxes + 1);

    std::string drawn;
    Gateway().OpenLootBox({this, [&](const services::LootboxContent& content) { drawn = content.Item; }});
    Settle();
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, boxes);
    ASSERT_TRUE(Gateway().GetItem(drawn));
    // A reward found in the catalog takes its display name. Other ids are turned into words:
    // "head_ROBOT_01" loses its number and becomes "Head Robot".
    EXPECT_EQ(PlayFabStringTranslator::TranslateReward(drawn), Gateway().GetItem(drawn)->DisplayName);
    EXPECT_EQ(PlayFabStringTranslator::TranslateReward("head_ROBOT_01"), "Head Robot");
    EXPECT_EQ(PlayFabStringTranslator::TranslateReward("color_base_red"), "Color Base Red");
}

TEST_F(ProgressionCalls, ABoxThatOpenedIsNotOfferedAgainWhateverIsLostOnTheWay) {
    const int boxes = Gateway().Inventory.LootBoxCount;
    int shown = 0;
    int failed = 0;
    // Both counters run through the whole test, so later checks compare totals and not the result
    // of the latest attempt.
    const auto open = [&] {
        Gateway().OpenLootBox({this, [&](const auto&) { ++shown; }}, {this, [&] { ++failed; }});
        Settle();
    };
    const auto buy = [&] {
        // The free box of the day, each day.
        game.Skip(24 * 60 * 60);
        Gateway().BuyItem(*Gateway().GetItem("freelootbox"));
        Settle();
        ASSERT_EQ(Gateway().Inventory.LootBoxCount, boxes + 1);
    };

    // It opened, and reading what is left failed.
    buy();
    Fail("GetUserInventory");
    open();
    game.Click("\"Okay\"");
    EXPECT_EQ(shown, 1);
    // The inventory could not be read again, so the count can only have come down because the
    // opened box was subtracted locally.
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, boxes);
    // The canned failure would otherwise remain and spoil the inventory read that follows the next
    // purchase.
    replies.erase("GetUserInventory");

    // It opened, and the answer was lost: what is left is read again.
    buy();
    // The server does open the box, but the game hears of a failure. Reading the inventory
    // afterwards is what brings the count down.
    Lose("OpenLootBox");
    open();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, boxes);

    // Refused, with the read after it failing too: nothing to show, and the box still counts.
    buy();
    game.Allow("Refused");
    Refuse("OpenLootBox");
    Fail("GetUserInventory");
    open();
    game.Click("\"Okay\"");
    // One box shown from the first attempt, and two failures from the second and third.
    EXPECT_EQ(std::pair(shown, failed), std::pair(1, 2));
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, boxes + 1);
}

TEST_F(ProgressionCalls, ASecondPressBeforeTheAnswerBuysNothingMore) {
    const int boxes = Gateway().Inventory.LootBoxCount;
    const CatalogItem box = *Gateway().GetItem("freelootbox");
    // An order that ends in a failure at any step lets the item be bought again.
    game.Allow("Out of order");
    // Fails the order at each step in turn. The pair of BuyItem calls comes before Settle, so the
    // second is made while the first is still unanswered and must be ignored.
    for (const char* step : {"StartPurchase", "PayForPurchase", "ConfirmPurchase"}) {
        Fail(step);
        Gateway().BuyItem(box);
        Gateway().BuyItem(box);
        Settle();
        game.Click("\"Okay\"");
        replies.erase(step);
    }
    // Calls are recorded even when their reply is canned, so three rounds of two presses give 3
    // and not 6. The working order below makes it 4.
    EXPECT_EQ(std::ranges::count(calls, "StartPurchase"), 3);

    Gateway().BuyItem(box);
    Gateway().BuyItem(box);
    Settle();
    EXPECT_EQ(std::ranges::count(calls, "StartPurchase"), 4);
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, boxes + 1);
}

TEST_F(ProgressionCalls, APurchaseEndsInThanksOrInTheReason) {
    // Looks for a bundle costing more gold than the player has, so that payment is refused by the
    // server itself and the order never gets to its confirmation.
    const auto tooDear = std::ranges::find_if(Gateway().Bundles, [](const CatalogItem& item) {
        return services::FindAmount(item.VirtualCurrencyPrices, "GO") > Gateway().Inventory.CurrencyGold;
    });
    ASSERT_NE(tooDear, Gateway().Bundles.end());
    game.Allow("PayForPurchase");
    Gateway().BuyItem(*tooDear);
    game.Click("\"Okay\"");
    EXPECT_THAT(calls, Not(testing::Contains("ConfirmPurchase")));

    // The canned confirmation lets a made-up order id end in the thanks message without a real
    // purchase behind it.
    Answer("ConfirmPurchase", Json::Parse(R"({"Items":[{"ItemId":"Hat02", "ItemClass":"Hat"}]})"));
    Gateway().ConfirmPurchase("order");
    game.Expect(Translate("Shop/ThanksForBuying"));
    game.Click("\"Okay\"");
}

TEST_F(ProgressionCalls, TheShopFollowsTheRotationAndOffersWhatFits) {
    TitleData& data = Gateway().Data;
    CatalogItem item;
    item.ItemId = "b";
    // The first number selects the current rotation. With 2 it is the one listing "b", so the item
    // is offered; 3 names no listed rotation, and empty data offers nothing.
    for (const auto& [rotations, offered] : std::vector<std::pair<services::ShopRotationData, bool>>{
             {{2, {{1, {"a"}}, {2, {"b"}}}}, true}, {{3, {{1, {"a"}}, {2, {"b"}}}}, false}, {{}, false}}) {
        data.ShopRotationData = rotations;
        EXPECT_EQ(Gateway().IsItemUnaffectedOrPartOfCurrentShopRotation(item), offered);
    }
    // The last case left the rotation data empty, so only the tag can make the item available now.
    item.Tags = {"unaffectedByShopRotation"};
    EXPECT_TRUE(Gateway().IsItemUnaffectedOrPartOfCurrentShopRotation(item));

    Gateway().Progress.CurrentLevel = 7;
    // At level 7, "low" ends at 5 and "owned" covers 5 to 10 but is already in the inventory.
    // "fits" runs from 7 to 7, so both bounds are inclusive. Once it is owned as well, no offer
    // remains.
    data.SpecialOffersData.SpecialOffers = {{"low", 1, 5}, {"owned", 5, 10}, {"fits", 7, 7}};
    Gateway().Inventory.OwnedPacks.emplace_back().ItemId = "owned";
    EXPECT_EQ(data.SpecialOffersData.GetCustomSpecialOffer().value().BundleId, "fits");
    Gateway().Inventory.OwnedPacks.emplace_back().ItemId = "fits";
    EXPECT_FALSE(data.SpecialOffersData.GetCustomSpecialOffer());
}

TEST_F(ProgressionCalls, RankingPointsThatCannotBeReadCountAsNone) {
    const auto gather = [&] {
        std::vector<int> all;
        // Stores the other players' points first and appends the player's own, so the last element
        // is the player's.
        const auto keep = [&](const std::vector<int>& others, int own) { (all = others).push_back(own); };
        Gateway().StartRoutine(PlayerDataGatherer::GetRanks({"B", "missing", "A"}, {this, keep}));
        game.Run(0.5);
        return all;
    };
    Answer(
        "GetLeaderboardAroundPlayer",
        services::GetLeaderboardResult{{{"A", {}, 0, 30}, {"B", {}, 1, 20}, {Gateway().Profile.PlayfabID, {}, 2, 10}}});
    // Points come back in the order asked for, not in leaderboard order: B has 20, the unknown id
    // counts as 0, A has 30, and the player's own 10 follows.
    EXPECT_THAT(gather(), ElementsAre(20, 0, 30, 10));
    Fail("GetLeaderboardAroundPlayer");
    // A failed request still reaches the callback, with a zero for each of the three ids and for
    // the player.
    EXPECT_THAT(gather(), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace fizzwick
