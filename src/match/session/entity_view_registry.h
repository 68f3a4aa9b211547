#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "match/session/entity_view.h"

namespace fizzwick {

/// Gives every entity of the shown frame a node, and destroys it with the entity. The node is a copy of the file in
/// assets/templates/match/entities/ that is named like the entity's ViewTemplate.
class EntityViewRegistry : public SceneSingleton<EntityViewRegistry> {
public:
    /// Empty for an entity that is not shown.
    Ref<EntityView> Find(Simulation::EntityRef entity) const;

private:
    friend class SessionRunner;

    void Open(Node& parent);
    void Close();
    void CreateViews(const Simulation::Frame& frame);
    void Create(const Simulation::Entity& entity);

    /// Places the views that share of the way from one frame to the next.
    void Show(const Simulation::Frame& now, const Simulation::Frame& next, float fraction);
    void DestroyStaleViews(const Simulation::Frame& frame);

    Ref<Node> parent_;
    std::vector<Ref<EntityView>> views_;
    double shownTick_ = 0;
};

}  // namespace fizzwick
