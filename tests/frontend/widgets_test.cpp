/*
 * Scenes are built from markup, driven by events or stepped frames, and checked for what a player
 * would see: a label, a scroll offset, icons that land. The first two tests load a scene of their
 * own. The reward tests share a fixture scene in which icons and orbs take time to fly, so frames
 * must be stepped before an arrival can be checked.
 */
#include "engine/ui.h"
#include "framework/bare_framework.h"
#include "framework/effects/flying_icons_manager.h"
#include "framework/effects/icon_collection_manager.h"
#include "framework/effects/orb.h"
#include "framework/pools/object_pool.h"
#include "framework/widgets/option_selector.h"
#include "framework/widgets/scroll_helpers.h"

namespace fizzwick {
namespace {

using MenuWidgets = BareFramework;

TEST_F(MenuWidgets, ASelectorStopsAtItsEndsAndStaysWithinAShorterList) {
    Node& screen =
        LoadNode(R"(<Canvas name="UI"><Use template="templates/ui/option_selector" term="Shared/OnText"/></Canvas>)");
    OptionSelector& selector = *screen.FindInChildren<OptionSelector>();
    int changes = 0;
    selector.OnOptionChanged.Subscribe(&selector, [&] { ++changes; });
    selector.Init(std::vector{1, 2, 3}, 2, {"one", "two", "three"});
    EventSystem::Current().Select(selector.GetNode());
    // The selector starts on 2, so the first move reaches 3 and the other two do nothing. That
    // makes one change in all, as Init raises none.
    for (int i = 0; i < 3; ++i) EventSystem::Current().Move(MoveDirection::Right);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(screen.FindBelow("Value")->Get<Label>()->Text(), "three");
    EXPECT_FALSE(screen.FindBelow("Right")->ActiveSelf());

    // The value 3 is not in the new list, and the old third position lies past its end, so the
    // selector settles on the last entry, 8.
    selector.Init(std::vector{7, 8}, 3);
    EXPECT_EQ(selector.CurrentValue(), "8");
    EXPECT_TRUE(log.Contains("Invalid current value on init"));
}

TEST_F(MenuWidgets, CentringScrollsOnlyAlongTheWayThatThereIs) {
    Node& screen = LoadNode(R"(
        <Canvas name="UI">
          <ScrollView name="List" size="200 300" horizontal="true" bar="false">
            <ScrollRectEnsureVisibility/>
            <Column name="Content"><Repeat count="10"><Widget name="Row${i}" height="100"/></Repeat></Column>
          </ScrollView>
        </Canvas>)");
    Step();
    // Row5 spans 500 to 600 with its centre at 550; less half of the 300 high view, that gives an
    // offset of 400.
    screen.FindInChildren<ScrollRectEnsureVisibility>()->CenterOnItem(*screen.FindBelow("Row5")->Get<Widget>());
    const Vec2 offset = screen.FindInChildren<ScrollView>()->ScrollOffset();
    EXPECT_EQ(offset.x, 0);
    EXPECT_NEAR(offset.y, 400, 1);
}

class RewardEffects : public BareFramework {
protected:
    Node& screen = LoadNode(R"(
        <Canvas name="UI">
          <IconCollectionManager iconCollectionComponent="." targetFx="Icon" targetFxPoolSize="2">
            <iconAmounts IconKind="Coins" IconAmount="8" IconTemplate="Icon"/>
            <iconAmounts IconKind="XP" IconAmount="30" IconTemplate="Icon"/>
          </IconCollectionManager>
          <IconCollectionComponent/> <FlyingIconsManager/> <OrbManager/>
          <ObjectPool templates="@templates/pooled/fly_item, @templates/pooled/orb"/>
          <Image name="Icon" anchor="0 0" size="10" active="false"/>
          <Widget name="From" anchor="bottom-left" size="20"/>
          <Widget name="To" anchor="top-right" size="20"/>
        </Canvas>)");
    // Both look into screen, so they must stay declared after it: members are initialised in the
    // order of declaration.
    Widget& from = *screen.Find("From")->Get<Widget>();
    Widget& to = *screen.Find("To")->Get<Widget>();
};

TEST_F(RewardEffects, ABurstIsLimitedByItsPoolAndNeedsNoLandingEffects) {
    using enum IconCollectionManager::IconKind;
    for (const auto& [kind, arrivals] : {std::pair(Coins, 8), {Coins, 8}, {XP, 20}, {RP, 0}}) {
        IconCollectionManager::Instance()->CollectIcons(from, to, kind, 50);
        Step(12, 0.1f);
        // Reading sets the count back to 0, so each pass sees only its own arrivals. RP has no
        // iconAmounts entry, so nothing flies.
        EXPECT_EQ(std::exchange(screen.Get<IconCollectionComponent>()->Icons, 0), arrivals);
    }
    EXPECT_EQ(screen.Find("Icon(Clone)")->LocalPosition(), Vec3(1270, 10, 0));
}

TEST_F(RewardEffects, SingleIconsAndOrbsArriveAndReturnToThePool) {
    bool arrived = false;
    FlyingIconsManager::Instance()->SpawnItemAndFlyTo(from, to, {&screen, [&] { arrived = true; }});
    const Ref<Orb> orb = OrbManager::Instance()->SpawnOrb({0, 0, 0}, {40, 0, 0});
    Step(100);
    EXPECT_TRUE(arrived);
    ASSERT_TRUE(orb->IsActiveAndEnabled());
    // Until this call the orb waits, still active after 100 steps; afterwards the pool must offer
    // the very same node.
    orb->SetFlyToGoal(true);
    Step(100);
    EXPECT_EQ(ObjectPool::Instance()->GetInactiveObject("Orb").Get(), &orb->GetNode());
}

}  // namespace

}  // namespace fizzwick
