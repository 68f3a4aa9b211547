/*
 * Turns the contents of loot boxes into cards and follows a box from its purchase through the
 * cards back to the menu. The card list is tested without a screen; the other tests open boxes in
 * the running game and count the cards and the boxes left.
 */
#include "backend/gateway_test.h"
#include "progression/loot/loot_card.h"
#include "progression/loot/loot_view.h"

namespace fizzwick {
namespace {

class Loot : public GatewayTest {
protected:
    static std::vector<std::string> CardNames(const services::LootboxContent& content) {
        std::vector<std::string> names;
        for (const DropItem& card : CompileLootContent(content)) names.push_back(card.name);
        return names;
    }

    // Leaves the test with a box opened and its first card on screen. Settle comes first because
    // the menu's button needs the bought box.
    void OpenABox() {
        Gateway().BuyItem(*Gateway().GetItem("freelootbox"));
        Settle();
        game.Click("Extras/LootBox");
        game.Click("Actions/Open");
        ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(FindComponent<LootCard>()); }));
    }

    void SetUp() override { OpenMainMenu(); }
};

TEST_F(Loot, CardsComeInOrderAndWhatCannotBeShownIsSkipped) {
    game.Allow("[LootView] Unknown");
    // Currencies come first, then the item, then the guaranteed things. NC, "nope" and
    // "TiltFiveMode" give no card, and neither does TT, which has no amount: there are four names
    // but three amounts.
    EXPECT_THAT(CardNames({.Item = "Head04",
                           .guaranteed = {"Core_5", "nope", "TiltFiveMode", "base_mint"},
                           .VirtualCurrencyNames = {"AU", "NC", "GO", "TT"},
                           .VirtualCurrencyAmounts = {1, 3, 250}}),
                testing::ElementsAre("1 Core", "250 Coins", "Head04", "5 Cores", "base_mint"));
}

TEST_F(Loot, ABoxIsDealtOutAfterAnotherWasLeftHalfway) {
    OpenABox();
    game.PressKey(Key::Escape);
    game.Wait("Main");
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, 0);

    GetView<LootView>(Layer::LootView)->TestLootbox();
    game.Click("Actions/Open");
    for (size_t cards = 1; cards <= 4; ++cards) {
        game.Click("Actions/Next");
        EXPECT_GE(FindComponents<LootCard>().size(), cards);
        game.Run(0.7);
    }
    game.Wait("Main");
    // Four cards in total, counted among all nodes, mean that the abandoned box left none behind.
    EXPECT_EQ(FindComponents<LootCard>(Among::All).size(), 4u);
}

// The box that did not open leaves nothing to deal out, and still counts.
TEST_F(Loot, ABoxThatDoesNotOpenLeadsBackToTheMenu) {
    Gateway().BuyItem(*Gateway().GetItem("freelootbox"));
    Settle();
    game.Click("Extras/LootBox");
    game.Allow("Refused");
    Refuse("OpenLootBox");
    game.Click("Actions/Open");
    game.Wait("Main");
    EXPECT_TRUE(FindComponents<LootCard>(Among::All).empty());
    EXPECT_EQ(Gateway().Inventory.LootBoxCount, 1);
}

}  // namespace
}  // namespace fizzwick
