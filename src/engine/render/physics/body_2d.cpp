/*
 * Turns gathered forces into velocity and position once per fixed step. Force is spent first, drag
 * then slows the result, and the node moves last, keeping its Z.
 */
#include "engine/render/physics/body_2d.h"

#include "engine/scene/scene.h"

namespace fizzwick {

void Body2D::Describe(Fields& fields) {
    fields.Optional("velocity", velocity);
    fields.Optional("mass", mass);
    fields.Optional("drag", drag);
}

void Body2D::OnDisable() {
    force_ = Vec2(0);
    destination_.reset();
}

void Body2D::FixedUpdate() {
    if (!AppState<Stepping>().automatic) return;
    velocity += std::exchange(force_, Vec2(0)) / mass * Time::kFixedDelta;
    // Dividing, rather than scaling by 1 - drag * step, means a large drag cannot reverse the
    // velocity.
    velocity /= 1 + drag * Time::kFixedDelta;

    const Vec3 position = GetNode().Position();
    const Vec2 next = std::exchange(destination_, std::nullopt).value_or(Vec2(position) + velocity * Time::kFixedDelta);
    GetNode().SetPosition({next, position.z});
}

}  // namespace fizzwick
