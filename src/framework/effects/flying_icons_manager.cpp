/*
 * Takes a "FlyItem" from the object pool and moves it in a routine, one step a frame, until it
 * reaches the target widget. The item then goes back to the pool before the caller's action runs.
 * Positions are local to this component's node, which becomes the item's parent.
 */
#include "framework/effects/flying_icons_manager.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/effects/icon_collection_manager.h"
#include "framework/pools/object_pool.h"

namespace fizzwick {

void FlyingIconsManager::Describe(Fields& fields) {
    fields.Optional("flySpeed", flySpeed_);
    fields.Optional("testFrom", testFrom_);
    fields.Optional("testTo", testTo_);
    fields.Action("TestFlying", &FlyingIconsManager::TestFlying);
}

void FlyingIconsManager::SpawnItemAndFlyTo(Widget& from, Widget& to, Callback<> endEvent) {
    StartRoutine(Fly(&from, &to, std::move(endEvent)));
}

void FlyingIconsManager::TestFlying() {
    SpawnItemAndFlyTo(*testFrom_, *testTo_, {this, [] { LogInfo("ARRIVED"); }});
}

Routine FlyingIconsManager::Fly(Ref<Widget> from, Ref<Widget> to, Callback<> endEvent) {
    if (StaticDebug()) LogInfo("Flying from {} to {}", from->Name(), to->Name());
    const Ref<Node> item = ObjectPool::Instance()->GetInactiveObject("FlyItem");
    item->SetParent(GetNode());
    item->SetLocalPosition(CentreIn(*Get<Widget>(), *from));
    item->SetLocalScale(Vec3(1));
    item->SetActive(true);
    // The target is measured again in each frame, so it may move. If it goes away, the loop ends,
    // and the item is still returned.
    while (to) {
        const Vec3 way = CentreIn(*Get<Widget>(), *to) - item->LocalPosition();
        const float distance = glm::length(way);
        if (distance < 0.1f) break;
        // The cap at 1 prevents overshooting. At a speed of 2000 and a frame of 0.016 s a step is
        // 32 units: 0.32 of the way from 100 units off, and the whole way from 20.
        item->SetLocalPosition(item->LocalPosition() + way * std::min(1.0f, flySpeed_ * Time::Delta() / distance));
        co_await NextFrame();
    }
    ObjectPool::Instance()->Deactivate(*item);
    endEvent();
}

}  // namespace fizzwick
