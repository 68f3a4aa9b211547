/*
 * Drives the running game through a headless menu and checks that notification badges on screen
 * agree with the lists behind them. Tests add ids to NotificationManager, then read either its
 * lists or the counters and labels in the UI tree. RevisitMainMenu is the turning point in several
 * tests: stale ids are dropped there and changes are synced to the account. The manager and the
 * PlayFabManager gateway are shared singletons, so tests set gateway fields directly to stage a
 * state before the menu is shown again.
 */
#include <gmock/gmock.h>

#include "backend/notifications/notification_badges.h"
#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "drive/driver.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "multiplayer/online_steps.h"

namespace fizzwick {
namespace {

using namespace testing;

// Every test starts signed in on the main menu, with Run(2) giving the screen time to settle
// before badges are read.
struct Badges : Test {
    Badges() {
        game.SignIn();
        game.Click("Apply");
        game.Wait("Main");
        game.Run(2);
    }

    static NotificationManager& Manager() { return *NotificationManager::Instance(); }
    // Returns the live list by reference, so what a test reads here is the manager's current state
    // and not a snapshot.
    static std::vector<std::string>& List(NotificationType type) { return NotificationManager::ListOf(type); }

    template <class Counter = NotificationParent>
    static Counter& CounterAt(std::string_view path) {
        // Neither the node nor the component is checked, so the path must exist under the UI node.
        return *FindNode("UI")->FindBelow(path)->Get<Counter>();
    }

    // A missing node counts as inactive. A false result therefore proves little by itself, which
    // is why SelectingTheItemTakesItsBadgeAway first asserts that the badge is active.
    static bool IsActive(std::string_view path) {
        const Ref<Node> node = FindNode("UI")->FindBelow(path);
        return node && node->ActiveInHierarchy();
    }

    static std::string CountOn(std::string_view path) {
        // Reads the label's text whether or not the badge is visible. That lets tests check the
        // "!" that stands in place of a number when nothing is counted.
        return FindNode("UI")->FindBelow(path)->FindBelow("Badge/Count")->Get<Label>()->Text();
    }

    Driver game;
};

TEST_F(Badges, CountersCountEachIdOnceAndBodyPartsByTheirName) {
    NotificationManager& badges = Manager();
    // Cleared first, so that finding it true below shows that adding an item set it.
    badges.changesMadeSinceLastSync = false;
    badges.AddNotificationOfItem(NotificationType::Item, "HatTopHat");
    badges.AddNotificationOfItem(NotificationType::Item, "HatTopHat");
    badges.AddNotificationOfItem(NotificationType::Item, "ArmsClaws");
    EXPECT_THAT(List(NotificationType::Item), ElementsAre("HatTopHat", "ArmsClaws"));
    EXPECT_TRUE(badges.changesMadeSinceLastSync);
    EXPECT_TRUE(badges.ItemHasNotificationActive("HatTopHat"));
    // Three additions hold two distinct ids, so the counter above the slots reads 2.
    EXPECT_EQ(CountOn("Places/Robot"), "2");

    const struct {
        std::string_view slot;
        bool active;
    } slots[] = {{"Slots/Hat", true}, {"Slots/Arms", true}, {"Slots/Head", false}, {"Slots/Legs", false}};
    // HatTopHat belongs to the Hat slot and ArmsClaws to Arms, one each. Head and Legs get nothing
    // and keep the "!".
    for (const auto& [slot, active] : slots) {
        EXPECT_EQ(CounterAt<BodyPartNotificationParent>(slot).notificationActive, active) << slot;
        EXPECT_EQ(CountOn(slot), active ? "1" : "!") << slot;
    }

    badges.RemoveNotificationOfItem(NotificationType::Item, "HatTopHat");
    badges.RemoveNotificationOfItem(NotificationType::Item, "ArmsClaws");
    EXPECT_FALSE(CounterAt("Places/Robot").notificationActive);
    EXPECT_EQ(CountOn("Places/Robot"), "!");
}

TEST_F(Badges, SelectingTheItemTakesItsBadgeAway) {
    for (const AbilityConfig& ability : Config::Instance()->Abilities) {
        Manager().AddNotificationOfItem(NotificationType::Ability, ability.Asset->Guid);
    }
    // Taken after the additions instead of assuming the number of abilities, since the list may
    // already have held other ids. Selecting one cell must lower it by exactly one.
    const size_t all = List(NotificationType::Ability).size();
    game.Click("Places/Abilities");
    game.Wait("AbilityTree");
    // A cell is named for its ability.
    const std::string cell = Config::Instance()->Abilities.front().Asset->Guid;
    ASSERT_TRUE(IsActive(cell + "/Badge"));
    game.Click(cell);
    EXPECT_FALSE(IsActive(cell + "/Badge"));
    EXPECT_FALSE(Manager().AbilityHasNotificationActive(cell));
    EXPECT_EQ(List(NotificationType::Ability).size(), all - 1);
}

TEST_F(Badges, StaleOnesArePrunedWhenTheMenuIsShown) {
    PlayFabManager& gateway = *PlayFabManager::Instance();
    // Reward 3 is marked as already collected, so its badge has nothing left to announce. The
    // badge for reward 4 must survive.
    gateway.SeasonData.emplace().collectedRewardIds = {3};
    NotificationManager& badges = Manager();
    for (const auto& [type, id] : {std::pair{NotificationType::Item, "StarterPack"},
                                   {NotificationType::Item, "HeadVisor"},
                                   {NotificationType::SeasonReward, "0"},
                                   {NotificationType::SeasonReward, "3"},
                                   {NotificationType::SeasonReward, "4"},
                                   {NotificationType::SeasonReward, "four"}}) {
        badges.AddNotificationOfItem(type, id);
    }
    RevisitMainMenu(game);
    EXPECT_THAT(List(NotificationType::Item), ElementsAre("HeadVisor"));
    // "four" is no number and still stays in the list: an id that cannot be read as a reward
    // number must neither break the pruning nor be removed by it.
    EXPECT_THAT(List(NotificationType::SeasonReward), ElementsAre("4", "four"));
}

TEST_F(Badges, ARequestKeepsItsBadgeUntilTheListSaysItWasAnswered) {
    PlayFabManager& gateway = *PlayFabManager::Instance();
    // An empty list that has not been loaded says nothing about Ada's request, so revisiting the
    // menu must keep the badge. Once the list has loaded without Ada, the same absence means the
    // request was answered.
    gateway.ReceivedFriendRequestsLoaded = false;
    gateway.receivedFriendRequestUsers.clear();
    Manager().AddNotificationOfItem(NotificationType::FriendRequest, "Ada");
    RevisitMainMenu(game);
    EXPECT_TRUE(Manager().FriendRequestHasNotificationActive("Ada"));

    gateway.GetFriendRequests();
    ASSERT_TRUE(game.RunUntil([&] { return gateway.ReceivedFriendRequestsLoaded; }));
    EXPECT_FALSE(Manager().FriendRequestHasNotificationActive("Ada"));
}

// The free box of the day is collected in the shop, so the gift marks the way there.
TEST_F(Badges, AreKeptWithTheAccountAndTheFreeBoxIsAGiftUntilOwned) {
    EXPECT_TRUE(Manager().GiftHasNotificationActive("freelootbox"));
    EXPECT_EQ(CountOn("Places/Shop"), "1");

    Manager().AddNotificationOfItem(NotificationType::Ability, "a-new-ability");
    RevisitMainMenu(game);
    // The cleared flag shows that the revisit synced the new badge. Without that, the restart
    // below would have nothing to read back.
    EXPECT_FALSE(Manager().changesMadeSinceLastSync);
    game.Stop();
    game.SignIn();
    game.Wait("Main");
    game.Run(2);
    EXPECT_TRUE(Manager().AbilityHasNotificationActive("a-new-ability"));
    EXPECT_TRUE(CounterAt("Places/Abilities").notificationActive);
}

// Beside the free box of the day, whose mark is the shop's, the boxes waiting are counted on their own button.
TEST_F(Badges, TheLootBoxShowsHowManyBoxesWait) {
    ASSERT_TRUE(Manager().GiftHasNotificationActive("freelootbox"));
    // The count is written straight into the inventory, so the update event has to be fired by
    // hand for the button to notice.
    PlayFabManager::Instance()->Inventory.LootBoxCount = 25;
    Events::Instance()->FireOnInventoryUpdate();
    ASSERT_TRUE(IsActive("Extras/LootBox"));
    EXPECT_EQ(CountOn("Extras/LootBox"), "25");
}

TEST_F(Badges, AFailedLoadIsNeverSyncedOverTheStoredRecord) {
    Manager().AddNotificationOfItem(NotificationType::Ability, "kept");
    RevisitMainMenu(game);
    PlayFabManager& gateway = *PlayFabManager::Instance();
    // Stages a failed load: the record is empty and marked as not loaded. Syncing now would
    // replace the stored "kept" with a list that lacks it.
    gateway.AllNotifications = {};
    gateway.NotificationsLoaded = false;
    Manager().AddNotificationOfItem(NotificationType::Ability, "lost");
    RevisitMainMenu(game);
    // Still true after the revisit, meaning "lost" was not sent.
    EXPECT_TRUE(Manager().changesMadeSinceLastSync);

    // A successful load puts the stored record in place of the local one, so "kept" returns and
    // "lost" disappears.
    gateway.GetNotificationData();
    ASSERT_TRUE(game.RunUntil([&] { return gateway.NotificationsLoaded; }));
    EXPECT_TRUE(Manager().AbilityHasNotificationActive("kept"));
    EXPECT_FALSE(Manager().AbilityHasNotificationActive("lost"));
}

}  // namespace
}  // namespace fizzwick
