/*
 * Drives the ability screens of a running game with clicks, keys and pad presses, then compares
 * what the nodes show with the levels, currencies and loadout that the game holds. Tests start at
 * the main menu and often set a level or currency directly before opening the tree. Calls can be
 * made to fail, to lose their answer or to return a canned reply, and Settle comes before the
 * checks that depend on an answer. Levels live in two places, the progress and the match's player
 * record, so several tests check both.
 */
#include "backend/gateway_test.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "match/session/local_runtime_player_manager.h"
#include "progression/abilities/ability_levels.h"
#include "progression/abilities/ability_pair.h"
#include "progression/abilities/ability_upgrade_screen.h"
#include "progression/abilities/character_selection.h"
#include "progression/abilities/loadout_selection_view.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;

constexpr const char* kStun = "stun-ability";
constexpr const char* kKick = "kick-ability";
constexpr const char* kGhost = "ghost-ability";
constexpr const char* kDummy = "dummy-ability";

class Abilities : public GatewayTest {
protected:
    // Writes to the game's own copy of the progress and asks the server nothing, so the two may
    // disagree about the level afterwards. The guid must be one that the progress has data for, as
    // the result is dereferenced unchecked.
    static void Own(const char* guid, int level) { Gateway().Progress.GetAbilityData(guid)->Level = level; }
    static auto Pair() { return AbilityPair::OfPlayer().guids; }
    // The level that a match would use. It is held apart from the progress, so a change of level
    // has to be carried over to it.
    static int StunLevelInMatches() {
        return LocalRuntimePlayerManager::Instance()->GetFirstPlayer()->StunAbilityLevel;
    }

    void OpenTree() {
        game.Click("Places/Abilities");
        game.Wait("AbilityTree");
    }

    void SetUp() override { OpenMainMenu(); }
};

TEST_F(Abilities, APurchaseThatFailsIsTakenBackAndTheScreenStaysUsable) {
    Own(kStun, 1);
    Gateway().Progress.CurrentLevel = 3;
    OpenTree();
    game.Expect("Cooldown: 14");
    game.Expect("+0.1");

    game.Allow("[PLAYFAB]");
    Fail("UpgradeAbility");
    // The reads fail along with the purchase, so no fresh answer can correct the game: the level 1
    // and the 10 cores expected below have to come from its own undoing of the purchase.
    Fail("GetUserInventory");
    Fail("GetUserReadOnlyData");
    game.Click("Offer/Buy");
    Settle();
    EXPECT_EQ(AbilityLevel(kStun), 1);
    EXPECT_EQ(StunLevelInMatches(), 1);
    EXPECT_EQ(Gateway().Inventory.CurrencyCores, 10);
    game.Click("\"Okay\"");

    // The server knows better about that level: this account has not bought the ability.
    replies.clear();
    game.Click("Offer/Buy");
    Settle();
    EXPECT_EQ(AbilityLevel(kStun), 0);
    EXPECT_EQ(StunLevelInMatches(), 0);
    game.Click("AbilityTree/Container/Page/Header/Back");
    game.Wait("Main");
}

TEST_F(Abilities, StatsReadWithTheLanguagesDecimalMark) {
    Own(kStun, 3);
    Gateway().Progress.CurrentLevel = 10;
    Localization::Current().SetLanguage("German");
    OpenTree();
    game.Expect("Dauer: 1,4");
    game.Expect("-0,03");
    // Each figure gives its unit, on one line within its row even in German at 4:3.
    game.GetHost().SetResolution({1024, 768});
    game.Run(0.5);
    // One unit for each row of figures, in the order of the rows. Comparing the whole list also
    // catches a row that is missing or added.
    const std::vector<std::string> units = {"s", "s", "s", "Felder/Tick"};
    std::vector<std::string> shown;
    for (const Ref<Node>& line : FindNode("Details/Stats")->Children()) {
        const Label& figure = *line->Find("Figure/CurrentText")->Get<Label>();
        shown.push_back(line->Find("Figure/Unit")->Get<Label>()->Text());
        // Text sizes are for a screen 720 high, so they grow by 768/720 here. A size of 24 allows
        // less than 1.5 * 24 * 768 / 720 = 38.4 pixels, which one line fits into and two do not.
        EXPECT_LT(figure.GetWidget().ScreenRect().Size().y, 1.5f * figure.TextSize() * 768 / 720) << figure.Text();
    }
    EXPECT_EQ(shown, units);
}

// The panel of an ability not bought yet used to be empty in the middle.
TEST_F(Abilities, OneNotYetBoughtShowsWhatItsFirstLevelDoesAndHowItIsHad) {
    Own(kStun, 0);
    Own(kKick, 2);
    Gateway().Progress.CurrentLevel = 10;
    Localization::Current().SetLanguage("German");
    game.GetHost().SetResolution({1024, 768});
    OpenTree();
    game.Click(fmt::format("Cells/Content/{}", kStun));
    game.Run(0.5);
    const Ref<Node> stats = FindNode("Details/Stats");
    // The loop below would pass on an empty list, and front() and back() further down need at
    // least one row.
    ASSERT_GT(stats->ChildCount(), 0);
    // The figures are already those of the first level, so there is no change to show next to
    // them.
    for (const Ref<Node>& line : stats->Children()) EXPECT_EQ(line->Find("UpdatedText")->Get<Label>()->Text(), "");
    game.Expect("Nach dem Freischalten mit Kernen");
    // All of it between the description and the buttons, at 4:3 and in German too.
    const auto rect = [](const char* path) { return FindNode(path)->Get<Widget>()->ScreenRect(); };
    const Rect caption = rect("Details/StatsCaption");
    EXPECT_GE(caption.min.y, rect("Details/Description").max.y);
    const Rect last = stats->Children().back()->Get<Widget>()->ScreenRect();
    EXPECT_GE(stats->Children().front()->Get<Widget>()->ScreenRect().min.y, caption.max.y);
    // Screen y grows downwards, so this leaves at least 8 pixels between the last row and the
    // button.
    EXPECT_LE(last.max.y + 8, rect("Details/Use").min.y);

    game.Click(fmt::format("Cells/Content/{}", kKick));
    game.Run(0.5);
    game.ExpectAbsent("Nach dem Freischalten");
}

// A cross in the corner would pass for a button that closes something.
TEST_F(Abilities, AnAbilityNotYetBoughtShowsThatItMayBeUnlockedRatherThanACross) {
    Own(kStun, 0);
    Own(kKick, 2);
    Gateway().Progress.CurrentLevel = 10;
    OpenTree();
    const auto shown = [](const char* guid, const char* mark) {
        return FindNode(fmt::format("Cells/Content/{}", guid))->Find(mark)->ActiveSelf();
    };
    // Both marks are checked on both cells, so a cell that showed the two together would fail.
    EXPECT_TRUE(shown(kStun, "Unlockable"));
    EXPECT_FALSE(shown(kStun, "Level"));
    EXPECT_TRUE(shown(kKick, "Level"));
    EXPECT_FALSE(shown(kKick, "Unlockable"));
}

TEST_F(Abilities, AfterAnUpgradeWhoseAnswerWasLostTheScreenShowsTheLevelThatTheServerHolds) {
    game.Options().veteran = true;
    Restart();
    game.Wait("Main");
    OpenTree();
    // The level is taken from the game instead of being fixed, and later expectations are counted
    // from it.
    const int held = AbilityLevel(kStun);
    const auto cooldownAt = [](int level) { return fmt::format("Cooldown: {}", UpgradeRow(kStun, level).Cooldown); };
    // If both levels had the same cooldown, the text expected below could not tell which of them
    // the screen shows.
    ASSERT_NE(cooldownAt(held), cooldownAt(held + 1));

    // The upgrade is made, and then the progress cannot be read: the game knows no better than its old level.
    Lose("UpgradeAbility");
    Fail("GetUserReadOnlyData");
    game.Allow("[PLAYFAB]");
    game.Click("Offer/Buy");
    Settle();
    EXPECT_EQ(AbilityLevel(kStun), held);

    // Asked for that level again, the server refuses it, and the game learns what it holds.
    replies.clear();
    game.Click("Offer/Buy");
    Settle();
    // Two upgrades were asked for but the level rises by one: the first was made although its
    // answer was lost, and the second was refused.
    EXPECT_EQ(AbilityLevel(kStun), held + 1);
    EXPECT_EQ(StunLevelInMatches(), held + 1);
    game.Expect(cooldownAt(held + 1));
    // Read after the refused call has settled, so the difference checked below is the price of the
    // next upgrade alone. That price stands in the row of the level being reached, held + 2.
    const int cores = Gateway().Inventory.CurrencyCores;

    game.Click("Offer/Buy");
    Settle();
    EXPECT_EQ(AbilityLevel(kStun), held + 2);
    EXPECT_EQ(Gateway().Inventory.CurrencyCores, cores - UpgradeRow(kStun, held + 2).Cost);
}

TEST_F(Abilities, ThePadWalksTheGridByRowsAndColumnsAndTheRightColumnLeadsToThePanel) {
    Gateway().Progress.CurrentLevel = 30;
    OpenTree();
    const auto cell = [](size_t i) { return Config::Instance()->Abilities.at(i).Asset->Guid; };
    ASSERT_GE(Config::Instance()->Abilities.size(), 4U);
    game.ExpectFocus(cell(0));
    // The cells lie in two columns, 0 and 1 above 2 and 3. From 0 the keys lead right to 1, down
    // to 3, left to 2 and up to 0 again, so the order of the pairs matters: each press starts
    // where the last one ended.
    for (const auto& [key, to] :
         {std::pair{Key::RightArrow, 1}, {Key::DownArrow, 3}, {Key::LeftArrow, 2}, {Key::UpArrow, 0}}) {
        game.PressKey(key);
        game.ExpectFocus(cell(to));
    }
    game.PressKey(Key::RightArrow);
    game.PressKey(Key::RightArrow);
    game.ExpectFocus("Offer/Buy");
    // The way back from the panel leads to cell 0, although the focus left the grid from cell 1.
    game.PressKey(Key::LeftArrow);
    game.ExpectFocus(cell(0));
    game.PressKey(Key::UpArrow);
    game.ExpectFocus("Header/Back");
}

TEST_F(Abilities, APlayerSignedInAgainSeesTheTreeWithoutThePanelWhileTheInventoryIsRead) {
    OpenTree();
    // Calls made before this point are dropped, so the inventory read found below was caused by
    // the event.
    calls.clear();
    Gateway().OnPlayerInitialized.Raise();
    Settle();
    EXPECT_FALSE(FindNode("AbilityTree")->FindBelow("Details")->ActiveSelf());
    EXPECT_THAT(calls, testing::Contains("GetUserInventory"));
    // Picking an ability brings the panel back.
    game.Click(Config::Instance()->Abilities.front().Asset->Guid);
    EXPECT_TRUE(FindNode("AbilityTree")->FindBelow("Details")->ActiveSelf());
}

TEST_F(Abilities, AStatsChangeIsSignedToTwoPlacesUnlessTheFiguresAreAlmostEqual) {
    // Trailing zeros are dropped, so a change of -0.50 reads "-0.5". Figures that differ by the
    // smallest float step count as equal and give no text, while 1 to 1.004 is a real change that
    // rounds to zero and keeps its sign, "+0". From 10 to 12.345 the change of 2.345 is rounded up
    // to "+2.35".
    const struct {
        float current, next;
        const char* shown;
    } cases[] = {{5, 4.5f, "-0.5"}, {1.25f, 2, "+0.75"}, {3, 3, ""},           {1, std::nextafter(1.0f, 2.0f), ""},
                 {1, 1.004f, "+0"}, {2, 1.996f, "-0"},   {0.1f, 0.2f, "+0.1"}, {10, 12.345f, "+2.35"}};
    for (const auto& [current, next, shown] : cases) {
        EXPECT_EQ(AbilityUpgradeScreen::ChangeText(current, next), shown) << current << " to " << next;
    }
}

TEST_F(Abilities, AResetCostsCoinsAndReachesTheMatchRecord) {
    OpenTree();
    game.Click("Header/Reset");
    game.Expect("cannot be reset");

    Own(kStun, 3);
    // Carries the level 3 over to the match record. Without this step the record might hold 1 from
    // the start, and the last check would prove nothing.
    LocalRuntimePlayerManager::Instance()->UpdateAbilityLevels();
    // One coin short of the price: the confirmed reset ends in a message and the level stays 3.
    // The single coin added further down meets the price exactly.
    Gateway().Inventory.CurrencyGold = Gateway().Data.PriceData.ResetAbilitiesPrice - 1;
    Return("Reskill", Json());
    game.Click("Header/Reset");
    game.Click("Buttons/Confirm");
    game.Click("\"Okay\"");
    EXPECT_EQ(AbilityLevel(kStun), 3);

    ++Gateway().Inventory.CurrencyGold;
    game.Click("Header/Reset");
    game.Click("Buttons/Confirm");
    Settle();
    EXPECT_EQ(AbilityLevel(kStun), 1);
    EXPECT_EQ(StunLevelInMatches(), 1);
}

TEST_F(Abilities, NoControlPutsOneAbilityIntoBothSlots) {
    for (const char* guid : {kStun, kKick, kGhost}) Own(guid, 1);
    // Opens a quick slot, picks an ability for it and returns the pair that results, first slot
    // first.
    const auto pick = [this](const char* slot, const char* guid) {
        game.Click(slot);
        game.Click(guid);
        return Pair();
    };
    EXPECT_THAT(pick("Loadout/Slot1", kGhost), ElementsAre(kGhost, kDummy));
    EXPECT_THAT(pick("Loadout/Slot2", kKick), ElementsAre(kGhost, kKick));
    // kKick is already in the second slot, so picking it for the first swaps the two: kGhost,
    // kKick becomes kKick, kGhost.
    EXPECT_THAT(pick("Loadout/Slot1", kKick), ElementsAre(kKick, kGhost));

    OpenTree();
    game.PressPad(1, PadControl::LeftBumper);
    // The bumper moves the first slot on from kKick to kStun and leaves kGhost in the second.
    EXPECT_THAT(Pair(), ElementsAre(kStun, kGhost));

    game.Click("Details/Use");
    game.Click("Slots/SlotB");
    game.Click("Buttons/Accept");
    const Ref<LoadoutSelectionView> view = GetView<LoadoutSelectionView>(Layer::LoadoutSelection);
    // The choice was already accepted with the button. After this second call the pair must still
    // show one swap, kStun, kGhost to kGhost, kStun, and not a swap back.
    view->AcceptChanges();
    EXPECT_THAT(Pair(), ElementsAre(kGhost, kStun));

    view->onShow();
    view->SetAbility(0, AbilityDataAssetExts::GetAsset("jump-ability"));
    view->AcceptChanges();
    // kDummy may stand in both slots at once, unlike the abilities above.
    EXPECT_THAT(Pair(), ElementsAre(kDummy, kDummy));
}

TEST_F(Abilities, AQuickSlotOpensNoRowBeforeAnAbilityIsBought) {
    // With no ability at level 1 or above, the row would have nothing to offer, so the click must
    // open neither the row nor a message.
    for (services::AbilityData& ability : Gateway().Progress.AbilityData) ability.Level = 0;
    game.Click("Loadout/Slot1");
    game.Run(0.5);
    EXPECT_FALSE(FindNode("Loadout")->FindBelow("AbilityRow")->ActiveSelf());
    EXPECT_FALSE(game.IsShown("ToastNotifications"));

    Own(kGhost, 1);
    game.Click("Loadout/Slot1");
    EXPECT_TRUE(FindNode("Loadout")->FindBelow("AbilityRow")->ActiveSelf());
}

TEST_F(Abilities, ThePlayerPanelStepsBothWaysAndTheSwitchesReachTheConfig) {
    Node& page = *FindNode("UI/Main/Container");
    const Ref<Node> switches = Instantiate(LoadTemplate("templates/abilities/switches"), page);
    game.Click("AbilitySwitches(Clone)/kick");
    const AbilityDataAsset* kick = AbilityDataAssetExts::GetAsset(kKick);
    // The click switched the ability off, which takes it out of the list that the config enables.
    EXPECT_THAT(Config::Instance()->EnabledAbilities, testing::Not(testing::Contains(kick)));

    CharacterSelection& panel =
        *Instantiate(LoadTemplate("templates/abilities/player_panel"), page)->Get<CharacterSelection>();
    panel.Init("Pia", {}, {}, *kick, 1);
    // Nothing has been confirmed yet, so there is no step to take back and the call reports false.
    EXPECT_FALSE(panel.CancelLoadout());
    panel.ConfirmLoadout(AbilityDataAssetExts::GetAsset(kGhost), 5);
    EXPECT_TRUE(panel.LoadoutInUse(5));
    // Confirming without an ability moves the panel on from the chosen loadout to being ready.
    panel.ConfirmLoadout(nullptr, -1);
    EXPECT_TRUE(panel.Ready());
    // Evaluated from left to right, so this goes back two steps: the first cancel ends the
    // readiness, the second gives up the loadout. The ability given to Init is then current again,
    // and 5 is free.
    EXPECT_TRUE(panel.CancelLoadout() && !panel.Ready() && panel.CancelLoadout());
    EXPECT_EQ(panel.CurrentLoadout().CurrentAbility, kick);
    EXPECT_FALSE(panel.LoadoutInUse(5));
}

}  // namespace
}  // namespace fizzwick
