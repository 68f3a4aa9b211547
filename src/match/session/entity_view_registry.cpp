/*
 * Keeps the set of views equal to the entities of the frame being shown. Show does the work: it
 * drops the views that no longer fit, creates the missing ones, then lets the rest follow their
 * entities. Open must come first, since new views are placed under the parent it stores.
 */
#include "match/session/entity_view_registry.h"

#include "engine/scene.h"
#include "simulation/frame.h"

namespace fizzwick {

using Simulation::Entity;

Ref<EntityView> EntityViewRegistry::Find(Simulation::EntityRef entity) const {
    for (const Ref<EntityView>& view : views_) {
        if (view && view->entity_ == entity) return view;
    }
    return {};
}

void EntityViewRegistry::Open(Node& parent) {
    parent_ = &parent;
    shownTick_ = 0;
}

void EntityViewRegistry::Close() {
    views_.clear();
    if (parent_) parent_->DestroyNow();
}

void EntityViewRegistry::CreateViews(const Simulation::Frame& frame) {
    frame.ForEachEntity(false, [&](const Entity& entity) {
        if (!Find(entity.Header.Ref)) Guarded([&] { Create(entity); });
    });
}

// The view joins views_ before it leaves the dormant nodes, so a component that wakes then can
// already look it up with Find.
void EntityViewRegistry::Create(const Entity& entity) {
    // It wakes only when it leaves the dormant nodes, by which time it knows its entity.
    const Ref<Node> original = LoadTemplate(fmt::format("templates/match/entities/{}", EnumName(entity.ViewTemplate)));
    const Ref<EntityView> view = Instantiate(original->Get<EntityView>(), Scenes::Instance().Dormant());
    view->Bind(entity);
    views_.push_back(view);
    view->GetNode().SetParent(*parent_);
}

void EntityViewRegistry::Show(const Simulation::Frame& now, const Simulation::Frame& next, float fraction) {
    // Stale views go first: one left on a reused handle would be found by CreateViews, and the new
    // entity would get none. It also makes the dereference of GetEntity below sound.
    DestroyStaleViews(now);
    CreateViews(now);

    const double tick = now.Number() + static_cast<double>(fraction);
    // From 99.75 to 100.25 gives 0.5 ticks; a step back after a rollback gives 0.
    const auto ticks = static_cast<float>(std::max(0.0, tick - std::exchange(shownTick_, tick)));
    for (const Ref<EntityView>& view : views_) {
        const Entity& entity = *now.GetEntity(view->entity_);
        const Entity* later = next.GetEntity(view->entity_);
        view->Guarded([&] { view->Follow(entity, later ? *later : entity, fraction, ticks); });
    }
}

void EntityViewRegistry::DestroyStaleViews(const Simulation::Frame& frame) {
    for (const Ref<EntityView>& view : views_) {
        // After a rollback the same handle may belong to a bomb of another kind.
        const Entity* entity = view ? frame.GetEntity(view->entity_) : nullptr;
        if (view && (!entity || entity->ViewTemplate != view->template_)) view->GetNode().DestroyNow();
    }
    std::erase(views_, nullptr);
}

}  // namespace fizzwick
