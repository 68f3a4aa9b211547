#include "server/backend/backend_rig.h"
#include "server/progression/levels.h"
#include "support/throws.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;

class Economy : public BackendTest {
protected:
    GrantedItemsResult Buy(const std::string& itemId, const std::string& currency = "GO") {
        return game.Call(ConfirmPurchase{game.Order(itemId, currency)});
    }

    int Price(std::string_view itemId) { return GetContent().Item(itemId).VirtualCurrencyPrices.at(0).second; }

    /// What the game would show in the shop this week.
    std::vector<std::string> Rotation() {
        const auto shop =
            ReadJson<ShopRotationData>(game.Call(GetTitleData{{"ShopRotationData"}}).Data.begin()->second);
        return shop.ShopRotations.at(shop.CurrentShopRotationIndex).Items;
    }

    LootboxContent OpenBox(const char* nameContains = "") {
        return game.Run<LootboxContent>("OpenLootBox", With("nameContains", nameContains));
    }

    TestClient game = NewPlayer();
};

TEST_F(Economy, TheStarterKitIsGivenOnce) {
    const std::string kit = WriteJson(game.Call(GetUserInventory{}));
    EXPECT_EQ(game.Count("Head01"), 1);
    EXPECT_GT(game.Balance("GO"), 0);
    game.SignIn("device");
    EXPECT_EQ(WriteJson(game.Call(GetUserInventory{})), kit);
}

TEST_F(Economy, AnOrderIsChargedAndGrantedOnceHoweverOftenItIsConfirmed) {
    Give(game, "GO", 5000);
    const int coins = game.Balance("GO");
    const std::string robot = Rotation().front();
    const std::string order = game.Order(robot);
    const std::string rival = game.Order(robot);
    EXPECT_EQ(game.Balance("GO"), coins);
    EXPECT_EQ(NewPlayer("thief").Fails(ConfirmPurchase{order}), ErrorCode::NotFound);

    const GrantedItemsResult granted = game.Call(ConfirmPurchase{order});
    EXPECT_EQ(granted.Items.at(0).ItemClass, "Bundle");
    EXPECT_EQ(granted.Items.at(0).UnitCurrency, "GO");
    EXPECT_TRUE(granted.Items.at(0).PurchaseDate && granted.Items.at(0).RemainingUses);
    EXPECT_EQ(WriteJson(game.Call(ConfirmPurchase{order})), WriteJson(granted));
    EXPECT_EQ(game.Fails(ConfirmPurchase{rival}), ErrorCode::NotAllowed);
    EXPECT_EQ(game.Balance("GO"), coins - Price(robot));
    for (const std::string& part : GetContent().Item(robot).Bundle->BundledItems)
        EXPECT_EQ(game.Count(part), 1) << part;
}

TEST_F(Economy, OnlyWhatIsOnOfferAndAffordableCanBeBought) {
    EXPECT_THAT([&] { Buy("box.big"); }, FailsSaying("not have enough coins"));
    Give(game, "GO", Price("box.big") - game.Balance("GO"));
    const std::string first = game.Order("box.big");
    const std::string second = game.Order("box.big");
    game.Call(ConfirmPurchase{first});
    EXPECT_EQ(game.Fails(ConfirmPurchase{second}), ErrorCode::InsufficientFunds);
    EXPECT_EQ(game.Balance("GO"), 0);
    EXPECT_EQ(game.Count("BigLootBox"), 1);

    Give(game, "GO", 5000);
    EXPECT_EQ(game.Fails(ConfirmPurchase{game.Call(StartPurchase{{{"box.big"}}}).OrderId}), ErrorCode::NotAllowed);
    EXPECT_THAT([&] { Buy("box.big", "FC"); }, FailsSaying("this currency"));
    for (const char* itemId : {"Hat08", "editor.glasses", "offer.starter"}) {
        EXPECT_THAT([&] { Buy(itemId); }, FailsSaying("not on offer")) << itemId;
    }
    Edit(game, [](Player& player) { AddXp(player, 200); });
    EXPECT_NO_THROW(Buy("offer.starter"));
}

TEST_F(Economy, TheShopRotatesOnMondayAtNine) {
    Give(game, "GO", 5000);
    const std::vector<std::string> thisWeek = Rotation();
    clock.Advance(std::chrono::days(5) - 3h - 1s);
    EXPECT_EQ(Rotation(), thisWeek);
    clock.Advance(1s);
    const std::vector<std::string> nextWeek = Rotation();
    const auto gone = std::ranges::find_if(thisWeek, [&](const auto& id) { return !std::ranges::count(nextWeek, id); });
    ASSERT_NE(gone, thisWeek.end());
    EXPECT_THAT([&] { Buy(*gone); }, FailsSaying("not on offer"));
    EXPECT_NO_THROW(Buy(nextWeek.front()));
}

TEST_F(Economy, TheFreeBoxComesOnceADayAndCoinBundlesAnyTime) {
    Buy("freelootbox", "FC");
    clock.Advance(24h - 1s);
    EXPECT_THAT([&] { Buy("freelootbox", "FC"); }, FailsSaying("already have"));
    clock.Advance(1s);
    EXPECT_EQ(game.Count("freelootbox"), 0);
    Buy("freelootbox", "FC");
    EXPECT_EQ(game.Count("LootBox"), 2);

    Give(game, "TT", 4);
    const int coins = game.Balance("GO");
    for (int i = 0; i < 2; ++i) Buy("coin.bundle.small", "TT");
    EXPECT_EQ(game.Balance("GO"), coins + 300);
}

TEST_F(Economy, BoxesCreditWhatTheyShowAndNeverRepeatAPart) {
    Give(game, "RankLootBoxBronze");
    std::set<std::string> parts;
    for (int i = 0; i < 80; ++i) {
        Give(game, "LootBox");
        const int cores = game.Balance("AU");
        const LootboxContent loot = OpenBox();
        ASSERT_THAT(loot.VirtualCurrencyNames, ElementsAre("GO", "AU", "DI"));
        if (!IsCosmetic(GetContent().Item(loot.Item))) continue;
        EXPECT_TRUE(parts.insert(loot.Item).second) << loot.Item;
        EXPECT_EQ(game.Count(loot.Item), 1);
        EXPECT_EQ(game.Balance("AU"), cores + loot.VirtualCurrencyAmounts.at(1));
    }
    EXPECT_GT(parts.size(), 20);
    EXPECT_EQ(game.Call(GetLeaderboard{"Event"}).Leaderboard.at(0).StatValue, 240);
    EXPECT_EQ(OpenBox("RankLootBox").VirtualCurrencyAmounts.at(0), 250);
    EXPECT_EQ(game.Refuses("OpenLootBox", With("nameContains", "")), ErrorCode::NotFound);

    const Json tables = game.Run("GetDropTableItems", With("TableIds", R"(["Rare", "Unknown"])"));
    EXPECT_THAT(ReadJson<DropTableContainer>(tables.AsText()).Tables, ElementsAre(Field(&DropTable::TableId, "Rare")));
}

TEST_F(Economy, OfManySimultaneousRequestsForOneBoxOneSucceeds) {
    Give(game, "LootBox");
    std::vector<TestClient> devices;
    devices.reserve(8);
    for (int i = 0; i < 8; ++i) devices.push_back(NewPlayer());
    std::atomic<int> opened = 0;
    {
        std::vector<std::jthread> threads;
        threads.reserve(devices.size());
        for (TestClient& device : devices) {
            threads.emplace_back([&] { opened += !device.Refuses("OpenLootBox", With("nameContains", "")); });
        }
    }
    EXPECT_EQ(opened, 1);
}

TEST_F(Economy, BoostsExpireAndAnAdHasACooldown) {
    game.Run("GrantTemporaryXpBoost");
    EXPECT_EQ(game.Count("XP_Boost_02"), 1);
    clock.Advance(30min);
    EXPECT_EQ(game.Count("XP_Boost_02"), 0);
    EXPECT_EQ(game.Refuses("GrantTemporaryXpBoost"), ErrorCode::NotAllowed);
    EXPECT_EQ(game.Refuses("GrantTemporarySpBoost"), std::nullopt);
    clock.Advance(30min);
    EXPECT_EQ(game.Refuses("GrantTemporaryXpBoost"), std::nullopt);

    Give(game, "SP_Boost_02_Consumable");
    const UnlockContainerInstance unlock{game.Call(GetUserInventory{}).Inventory.back().ItemInstanceId};
    EXPECT_EQ(NewPlayer("thief").Fails(unlock), ErrorCode::NotFound);
    EXPECT_EQ(game.Call(unlock).Items.at(0).ItemId, "SP_Boost_02");
    EXPECT_EQ(game.Fails(unlock), ErrorCode::NotFound);
}

}  // namespace
}  // namespace fizzwick::server
