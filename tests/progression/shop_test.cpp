/*
 * Tests the shop, from the sorting of its listing to what a purchase leaves in the inventory. The
 * listing tests work on bundles made by hand, while the others go through the screen and compare
 * coins, boxes and parts with what the gateway then holds. Server refusals are put in place
 * through the scripted replies, which have to be cleared before a purchase can succeed. Times are
 * tested by skipping the clock, so the order of the skips and the opening of the shop matters.
 */
#include "engine/host.h"
#include "engine/localization.h"
#include "framework/util/epoch.h"
#include "progression/economy_test.h"
#include "progression/robot/character_component.h"
#include "progression/shop/shop_listing.h"
#include "server/progression/levels.h"

namespace fizzwick {
namespace {

using services::CatalogItem;
using testing::ElementsAre;

// The tags are read by position: the category, its number, and optionally a further category in
// which the bundle also appears.
CatalogItem Bundle(std::string id, std::vector<std::string> tags) {
    CatalogItem bundle;
    bundle.ItemId = bundle.DisplayName = std::move(id);
    bundle.Tags = std::move(tags);
    return bundle;
}

TEST(ShopListing, CategoriesGoByNumberAndTilesByText) {
    const std::vector<CatalogItem> bundles = {
        Bundle("a", {"Late", "10"}),
        Bundle("b", {"Early", "2"}),
        Bundle("c", {"Early", "10"}),
        Bundle("d", {"Odd", "x"}),
        Bundle("e", {"Lone"}),
        Bundle("f", {"Late", "3", "Early"}),
        Bundle("g", {}),
    };
    // Numbers are compared as numbers here, so Early with 2 comes before Late. A number that is
    // missing or unreadable goes first, and a bundle without tags makes no category.
    EXPECT_THAT(ShopCategories(bundles), ElementsAre("Odd", "Lone", "Early", "Late"));

    std::string tiles;
    for (const CatalogItem& bundle : BundlesOfCategory(bundles, "Early")) tiles += bundle.ItemId;
    // Within a category the same tag is compared as text, which puts "10" before "2" and "3".
    // Bundle f is here through its third tag.
    EXPECT_EQ(tiles, "cbf");
}

TEST(ShopListing, ABundleStaysUntilTheFirstRotationWithoutIt) {
    // The current rotation is 1 and the rows are out of order. Bundle a is also in 2 and 3, but
    // there is no 4, so the count ends at 2 and the row for 5 adds nothing. Bundle b is missing
    // from 2 already, and its return in 3 does not count.
    const services::ShopRotationData rotations{1, {{1, {"a", "b"}}, {3, {"a", "b"}}, {2, {"a"}}, {5, {"a"}}}};
    EXPECT_EQ(FurtherWeeksInShop(rotations, "a"), 2);
    EXPECT_EQ(FurtherWeeksInShop(rotations, "b"), 0);
}

class Shop : public EconomyTest {
protected:
    static constexpr int kDay = 24 * 60 * 60;

    void OpenShop() { Open("Places/Shop", "Shop"); }
};

TEST_F(Shop, ABundleIsTriedOnRefusedWithoutTheCoinsAndSoldOnce) {
    OpenShop();
    game.Click("robot.kitty");
    game.Wait("ShopDetail");
    // The stand wears the bundle's head before anything is bought.
    EXPECT_EQ(FindNode("ShopStand/BotRig")->Get<CharacterComponent>()->character.PartID(BodySlots::Head), "Head04");

    game.Allow("[PLAYFAB]");
    game.Click("Card/BuyButton");
    // A refusal is no fault of the game's, and its heading does not say that one happened.
    game.Expect("That didn't work");
    game.Expect("You cannot afford that yet.");
    game.Click("\"Okay\"");
    EXPECT_EQ(Gateway().Inventory.CurrencyGold, 100);

    // Makes 1100 coins with the 100 at the start, of which 400 are left after the purchase.
    GiveCoins(1000);
    game.Click("Card/BuyButton");
    game.Wait("Shop");
    game.Expect("Bought");
    game.Expect("400");
    game.ExpectFocus("robot.kitty");
    EXPECT_TRUE(Gateway().Inventory.Owns("Head04"));

    // The focus is back on the tile, but a bundle that is owned no longer opens its details.
    game.PressKey(Key::Return);
    EXPECT_FALSE(game.IsShown("ShopDetail"));
    game.PressKey(Key::Escape);
    game.Wait("Main");
}

TEST_F(Shop, ARefusalSaysWhyInThePlayersLanguageAndLogsTheServersWords) {
    using enum services::ErrorCode;
    // One refusal: the step of the purchase that fails, the code and words the server gives, and
    // the text the player sees. The server's words belong in the log, and on the screen only where
    // the game has none of its own for the code.
    struct Refused {
        std::string call;
        services::ErrorCode code;
        std::string said;
        std::string shown;
    };
    const std::string expired = "You are not signed in, or your session has expired.";
    const Refused cases[] = {
        {"StartPurchase", NotFound, "There is no such item.", "Das gibt es gerade nicht im Shop."},
        {"PayForPurchase", NotFound, "That is not on offer right now.", "Das gibt es gerade nicht im Shop."},
        {"PayForPurchase", NotAllowed, "You already have that.", "Das hast du schon."},
        {"PayForPurchase", InsufficientFunds, "You do not have enough coins.",
         "Dafür reicht dein Guthaben noch nicht."},
        {"ConfirmPurchase", NotAllowed, "You already have that.", "Das hast du schon."},
        {"ConfirmPurchase", Unreachable, "The connection to the server was lost.", "Der Server ist nicht erreichbar."},
        {"PayForPurchase", ServerFault, "The server could not do that.", "Das hat nicht geklappt."},
        // No words of the game's own: the server's.
        {"PayForPurchase", NotSignedIn, expired, expired},
    };
    GiveCoins(1000);
    Localization::Current().SetLanguage("German");
    game.Allow("[PLAYFAB]");
    OpenShop();
    game.Click("robot.kitty");
    game.Wait("ShopDetail");
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.call + ": " + refused.said);
        // Replaces the whole list, so that only this one step is refused and the steps before it
        // go through.
        replies = {{refused.call, services::ErrorReply(refused.code, refused.said)}};
        game.Click("Card/BuyButton");
        game.Expect(refused.shown);
        game.ExpectLogged(refused.said);
        game.Click("\"Okay\"");
    }
    // None of the refusals may cost anything, not even those that come at the last step, after
    // PayForPurchase.
    EXPECT_EQ(Gateway().Inventory.CurrencyGold, 1100);
    EXPECT_FALSE(Gateway().Inventory.Owns("Head04"));

    replies.clear();
    game.Click("Card/BuyButton");
    game.Wait("Shop");
    game.Expect("Gekauft");
    EXPECT_TRUE(Gateway().Inventory.Owns("Head04"));
}

TEST_F(Shop, TheFreeBoxComesBackTheNextDayAndAPaidOneAsksFirst) {
    GiveCoins(200);
    OpenShop();
    game.Click("freelootbox");
    game.Expect("Come back in 23:59:5");
    game.Expect("Claimed");
    // Clicked again while it is claimed, which must not give a second box; the count below is
    // still 1.
    game.Click("freelootbox");
    game.Skip(kDay);
    game.Expect("Free");
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, 1);

    game.Click("box.small");
    game.Expect("Never a part that you already have");
    game.Click("\"No\"");
    game.Click("box.small");
    game.Click("\"Yes\"");
    // The 100 coins at the start and the 200 given make 300. The paid box leaves 50, and declining
    // it the first time cost nothing.
    Settle();
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, 2);
    EXPECT_EQ(Gateway().Inventory.CurrencyGold, 50);
}

TEST_F(Shop, WhatShowsNoPriceIsNotSold) {
    game.Allow("Unhandled currency type");
    for (CatalogItem& bundle : Gateway().Bundles) {
        // Prices both only in a currency that the shop does not show, so they are left without a
        // price the player could read.
        if (bundle.ItemId == "box.small" || bundle.ItemId == "robot.kitty") bundle.VirtualCurrencyPrices = {{"AU", 1}};
    }
    // The bundles were changed behind the shop's back, so it has to be told before it opens.
    Gateway().OnShopItemsRefreshed.Raise();
    OpenShop();
    game.Click("box.small");
    EXPECT_FALSE(game.IsShown("InfoBox"));
    game.Click("robot.kitty");
    game.Expect("???");
    // The button is there but cannot be clicked, and a click that finds nothing to press throws.
    EXPECT_THROW(game.Click("Card/BuyButton"), Error);
}

TEST_F(Shop, RotatingTilesLeaveOnMondayAtNineUtcInEveryTimeZone) {
    using namespace std::chrono;
    const int monday = Epoch::DateTimeToEpochInSeconds(sys_days(2027y / January / 11) + 9h);
    // A device ten hours ahead of UTC. If local time entered the reckoning, the remaining hours
    // below would be off.
    game.GetHost().utcOffset = [](UtcTime) { return 10h; };
    Localization::Current().SetLanguage("German");
    // Skip takes a span, so the current time is subtracted. The clock then stands 2 days, 4 hours
    // and 30 minutes before the change, shown as 02d 04h.
    game.Skip(monday - 2 * kDay - 3 * 60 * 60 - 90 * 60 - Epoch::Current());
    OpenShop();
    game.Expect("02d 04h");
    // Leaves 90 minutes, less the moments that the test itself has used, hence 29 minutes and not
    // 30.
    game.Skip(2 * kDay + 3 * 60 * 60);
    game.Expect("01h 29m");
    game.Skip(90 * 60);
    game.ExpectAbsent("Alley Cat");
    // The heading goes too, once its category has no tile left.
    game.ExpectAbsent("Robots");
}

TEST_F(Shop, ASpecialOfferThatWasBoughtNeverReturns) {
    const auto startWithOfferDue = [this] {
        // Sets the counter to the value at which the offer is due, so that the restart brings it
        // up without the starts in between.
        Preferences::Current().SetInt("SpecialOfferCounter", Gateway().Data.SpecialOffersData.ReappearingCount);
        Restart();
    };
    GiveCoins(100);
    EditAccount([](server::Player& player) { server::AddXp(player, 150); });
    startWithOfferDue();
    game.Expect("Starter Kit");
    game.Click("Buttons/BuyButton");
    Settle();
    EXPECT_TRUE(Gateway().Inventory.Owns("Body22"));
    // With the offer gone the focus is back on the menu's play button, not lost with the closed
    // window.
    game.ExpectFocus("Start/Play");

    // The counter says again that an offer is due, so only the earlier purchase can keep it from
    // showing.
    startWithOfferDue();
    game.ExpectLogged("SpecialOffer is null!");
}

}  // namespace

}  // namespace fizzwick
