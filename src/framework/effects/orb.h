#pragma once

#include "engine/ui.h"
#include "framework/core/singleton.h"

namespace fizzwick {

/// A pooled light that hovers about its start until it is touched or its time is up, and then flies to its target.
class Orb : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerEnter(PointerEvent&) override { Collect(); }
    void OnPointerDown(PointerEvent&) override { Collect(); }

    bool FlyToGoal() const { return flyToGoal_; }
    /// Shows its trail while it flies.
    void SetFlyToGoal(bool fly);

    Vec3 startPos{0};
    Vec3 targetPos{0};

private:
    void OnEnable() override;
    void OnDisable() override { SetFlyToGoal(false); }
    void Update() override;
    Routine Drift();
    void Collect();
    Vec2 RandomPush() const;

    float startForce_ = 5;
    float distanceToBeFinished_ = 5;
    bool flyDirectlyToGoal_ = false;
    float startFlyingAfterSeconds_ = 10;
    bool useTrailRenderer_ = true;
    float force_ = 100;
    bool flyToGoal_ = false;
};

class OrbManager : public SceneSingleton<OrbManager> {
public:
    /// Starts it up to `randomPos` away from `startPos`. Empty when the pool has no orbs.
    Ref<Orb> SpawnOrb(Vec3 startPos, Vec3 targetPos, float randomPos = 0);
};

}  // namespace fizzwick
