/*
 * Takes components from their first start through the per-frame hooks to their destruction. Newly
 * enabled ones wait in newcomers_ until StartNewComponents enters them in the rosters that Tick
 * runs. Destruction has two stages: DestroyDue takes objects out of the tree, while buried ones
 * stay in memory until FreeDestroyed.
 */
#include "engine/scene/world.h"

#include "engine/scene/time.h"

namespace fizzwick {

World::World() : root_(new Node(*this, nullptr, "", true)) {}

void World::StartNewComponents() {
    // By index: a start may enable more.
    for (size_t i = 0; i < newcomers_.size(); ++i) {
        // A copy, because a start that enlists more may reallocate the vector.
        const Enlisted newcomer = newcomers_[i];
        if (!newcomer.enabled.Alive()) continue;
        Component& component = *newcomer.component;
        // started_ outlasts a disable, so enabling a component again puts it back in the rosters
        // without a second OnStart.
        if (!std::exchange(component.started_, true)) component.Guarded([&] { component.OnStart(); });
        // OnStart may have disabled or destroyed the component.
        if (!newcomer.enabled.Alive()) continue;
        if (component.hasFixedUpdate_) fixedUpdates_.Add(component);
        if (component.hasUpdate_) updates_.Add(component);
        if (component.hasLateUpdate_) lateUpdates_.Add(component);
    }
    newcomers_.clear();
}

void World::Tick(Roster<Component>& roster, void (Component::*hook)(), bool Component::* hasHook) {
    roster.ForEach([&](Component& component) { component.Guarded([&] { (component.*hook)(); }); });
    roster.RemoveIf([&](const Component& component) { return !(component.*hasHook); });
}

void World::DestroyLater(Node& node, float seconds) {
    // Counted in game time, so the wait stands still while the scale is 0.
    doomedNodes_.push_back({&node, Time::Now() + seconds});
}

void World::DestroyDue() {
    // By index: a destruction may doom more.
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].Get()) component->RemoveNow();
    }
    doomedComponents_.clear();

    const double now = Time::Now();
    for (size_t i = 0; i < doomedNodes_.size(); ++i) {
        Node* node = doomedNodes_[i].node.Get();
        if (node && doomedNodes_[i].at <= now) node->DestroyNow();
    }
    // Drops every entry whose node is gone, whether it was due or was destroyed some other way
    // first.
    std::erase_if(doomedNodes_, [](const Doomed& doomed) { return !doomed.node; });
}

// Each batch is moved out before it is cleared, since a destructor may bury more; the loop goes on
// until none are left.
void World::FreeDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

// OnQuit runs while the whole tree is still active, then everything is disabled, and only then do
// the OnDestroy calls and the removal of nodes begin.
void World::Shutdown() {
    for (Component* component : root_->ComponentsBelow(Among::All)) {
        if (component->created_ && !component->dying_) component->Guarded([&] { component->OnQuit(); });
    }
    // All scenes go as one, so that every OnDisable still finds what it subscribed to.
    root_->SetActive(false);
    for (Component* component : root_->ComponentsBelow(Among::All)) component->RunOnDestroy();
    while (root_->ChildCount() > 0) root_->children_.back()->DestroyNow();
    FreeDestroyed();
}

}  // namespace fizzwick
