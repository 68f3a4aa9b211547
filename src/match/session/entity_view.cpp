#include "match/session/entity_view.h"

#include "engine/scene.h"

namespace fizzwick {
namespace {

/// No entity moves further in one tick, unless it is put somewhere else.
constexpr float kLongestStep = 0.75f;

Quat Facing(const Simulation::Entity& entity) {
    return FromEuler({0, -glm::degrees(entity.Transform2D.Rotation.AsFloat()), 0});
}

/// The share of a distance that is still to go after this frame.
float Remaining(float seconds) {
    return seconds > 0 ? std::exp(-Time::Delta() / seconds) : 0;
}

}  // namespace

void EntityView::Describe(Fields& fields) {
    fields.Optional("glideSeconds", glideSeconds_);
    fields.Optional("turnSeconds", turnSeconds_);
    fields.Optional("teleportDistance", teleportDistance_);
}

void EntityView::ApplyTransform(const Pose& pose) {
    GetNode().SetLocalPosition(pose.position);
    GetNode().SetLocalRotation(pose.rotation);
}

void EntityView::Bind(const Simulation::Entity& entity) {
    entity_ = entity.Header.Ref;
    template_ = entity.ViewTemplate;
    target_ = ToWorld(entity.Position());
    rotation_ = Facing(entity);
    EntityView::ApplyTransform({target_, rotation_, true});
}

void EntityView::Follow(const Simulation::Entity& now, const Simulation::Entity& next, float fraction, float ticks) {
    Vec3 step = ToWorld(next.Position()) - ToWorld(now.Position());
    if (glm::length(step) > kLongestStep) step = Vec3(0);
    const Vec3 target = ToWorld(now.Position()) + step * fraction;
    const Vec3 moved = target - std::exchange(target_, target);

    // What the entity's own speed explains is shown at once, or steering would feel soft. The rest is a correction.
    const float speed = std::max(glm::length(step), std::exchange(speed_, glm::length(step)));
    if (glm::length(moved) > speed * (ticks + 1)) error_ -= moved - step * ticks;

    const bool teleported = glm::length(error_) > teleportDistance_;
    error_ *= teleported ? 0 : Remaining(glideSeconds_);
    rotation_ = Slerp(Facing(next), rotation_, teleported ? 0 : Remaining(turnSeconds_));
    ApplyTransform({target + error_, rotation_, teleported});
}

}  // namespace fizzwick
