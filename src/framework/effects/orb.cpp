/*
 * Spawns pooled orbs and moves them through their Body2D. SpawnOrb sets the start and target
 * before it activates the node, because OnEnable places the orb at its start and resets it for
 * reuse. From then on flyToGoal_ decides in each Update between hovering about the start and
 * flying to the target, and an orb near its target goes back to the pool.
 */
#include "framework/effects/orb.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/pools/object_pool.h"
#include "framework/util/random_generator.h"

namespace fizzwick {
namespace {

constexpr float kHoverDistance = 5;
// Counted per Update and not per second: at 60 frames a second, a flight gains 120 in a second.
constexpr float kForceGainPerFrame = 2;

}  // namespace

void Orb::Describe(Fields& fields) {
    fields.Needs<Body2D>();
    fields.Optional("startForce", startForce_);
    fields.Optional("distanceToBeFinished", distanceToBeFinished_);
    fields.Optional("flyDirectlyToGoal", flyDirectlyToGoal_);
    fields.Optional("startFlyingAfterSeconds", startFlyingAfterSeconds_);
    fields.Optional("useTrailRenderer", useTrailRenderer_);
}

void Orb::SetFlyToGoal(bool fly) {
    flyToGoal_ = fly;
    if (const Ref<TrailRenderer> trail = Get<TrailRenderer>()) trail->SetEnabled(fly && useTrailRenderer_);
}

void Orb::OnEnable() {
    Get<Body2D>()->velocity = Vec2(0);
    force_ = startForce_;
    GetNode().SetPosition(startPos);
    // Keeps the local x and y but sets z to 0, whatever depth startPos had.
    GetNode().SetLocalPosition(GetNode().LocalPosition() * Vec3(1, 1, 0));
    SetFlyToGoal(flyDirectlyToGoal_);
    // The push is worked out now, with the fresh startForce_, and applied 0.1 seconds later.
    After(0.1f, [this, push = RandomPush()] { Get<Body2D>()->AddImpulse(push); });
    if (!flyDirectlyToGoal_) After(startFlyingAfterSeconds_, [this] { flyToGoal_ = true; });
    StartRoutine(Drift());
}

Routine Orb::Drift() {
    for (;;) {
        co_await Seconds(1);
        Get<Body2D>()->AddForce(RandomPush());
    }
}

// The direction is random, the length is the present force_: 90 degrees at a force of 5 gives
// about (0, 5).
Vec2 Orb::RandomPush() const {
    const float angle = glm::radians(RandomGenerator::Instance()->Range(0, 361));
    return Vec2(std::cos(angle), std::sin(angle)) * force_;
}

void Orb::Update() {
    const Vec2 position = GetNode().Position();
    const Vec2 toTarget = Vec2(targetPos) - position;
    const Vec2 toStart = Vec2(startPos) - position;
    if (flyToGoal_) {
        force_ += kForceGainPerFrame;
        // Here force_ serves as a speed in units a second. From a start force of 5, the first
        // frame of flight moves at 7 and the next at 9.
        Get<Body2D>()->MovePosition(position + Normalized(toTarget) * force_ * Time::Delta());
    } else {
        // Pushes outwards within kHoverDistance of the start and pulls back beyond it, so the orb
        // swings about that distance instead of settling.
        Get<Body2D>()->AddForce(Normalized(toStart) * (glm::length(toStart) < kHoverDistance ? -force_ : force_));
    }
    // Tested in both modes, so an orb that hovers into range of its target is returned too.
    if (glm::length(toTarget) < distanceToBeFinished_) ObjectPool::Instance()->Deactivate(GetNode());
}

void Orb::Collect() {
    // Drops the speed gained while hovering. force_ is kept, so a second touch does not slow a
    // flight down.
    Get<Body2D>()->velocity = Vec2(0);
    SetFlyToGoal(true);
}

Ref<Orb> OrbManager::SpawnOrb(Vec3 startPos, Vec3 targetPos, float randomPos) {
    // Shifts x and y only; the depth stays as given.
    if (randomPos != 0) startPos += Vec3(Random::Shared().InsideUnitCircle() * randomPos, 0);
    const Ref<Node> node = ObjectPool::Instance()->GetInactiveObject("Orb");
    if (!node) {
        LogWarning("Could not get Object out of ObjectPool");
        return {};
    }
    const Ref<Orb> orb = node->Get<Orb>();
    orb->startPos = startPos;
    orb->targetPos = targetPos;
    node->SetActive(true);
    return orb;
}

}  // namespace fizzwick
