#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/roster.h"
#include "engine/scene/routine_scheduler.h"

namespace fizzwick {

/// The App's one tree, whose root has a child for each loaded scene, and the lists that take its components through a
/// frame. Game code has no need of it: see scenes.h.
class World {
public:
    World();

    Node& Root() const { return *root_; }

    /// Rises whenever a node that may be seen comes, goes, moves in the tree or is switched.
    uint64_t StructureVersion() const { return structureVersion_; }

private:
    friend class App;
    friend class Component;
    friend class Node;

    struct Enlisted {
        Component* component;
        LifeWatch enabled;
    };

    struct Doomed {
        Ref<Node> node;
        double at;
    };

    int NextInstanceId() { return ++lastInstanceId_; }
    void NoteStructureChanged() { ++structureVersion_; }
    RoutineScheduler& Routines() { return routines_; }

    void Enlist(Component& component) { newcomers_.push_back({&component, component.WhileEnabled()}); }
    void StartNewComponents();
    void FixedUpdate() { Tick(fixedUpdates_, &Component::FixedUpdate, &Component::hasFixedUpdate_); }
    void Update() { Tick(updates_, &Component::Update, &Component::hasUpdate_); }
    void LateUpdate() { Tick(lateUpdates_, &Component::LateUpdate, &Component::hasLateUpdate_); }
    static void Tick(Roster<Component>& roster, void (Component::*hook)(), bool Component::* hasHook);

    void DestroyLater(Node& node, float seconds);
    void RemoveLater(Component& component) { doomedComponents_.emplace_back(&component); }
    void DestroyDue();
    void Bury(std::shared_ptr<void> object) { destroyed_.push_back(std::move(object)); }
    void FreeDestroyed();
    void Shutdown();

    int lastInstanceId_ = 0;
    uint64_t structureVersion_ = 0;
    std::unique_ptr<Node> root_;
    RoutineScheduler routines_;
    std::vector<Enlisted> newcomers_;
    Roster<Component> fixedUpdates_;
    Roster<Component> updates_;
    Roster<Component> lateUpdates_;
    std::vector<Doomed> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::shared_ptr<void>> destroyed_;
};

}  // namespace fizzwick
