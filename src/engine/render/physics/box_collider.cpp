/*
 * Answers ray and containment queries by taking the ray into the node's local space, where the box
 * lies along the axes. Containment is a ray without direction, and picking sends a camera's ray
 * through the colliders that have joined the roster.
 */
#include "engine/render/physics/box_collider.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
}

void BoxCollider::OnEnable() {
    AppState<Roster<BoxCollider>>().Add(*this);
}

bool BoxCollider::Contains(Vec3 worldPoint) const {
    // With no direction, each axis only checks that the point lies between its faces, so the
    // answer is 0 or nothing.
    return Raycast({worldPoint, Vec3(0)}).has_value();
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Mat4& world = GetNode().WorldMatrix();
    // A node scaled to nothing along an axis has no inverse.
    if (glm::determinant(glm::mat3(world)) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left unnormalised, so that distances along the local ray equal those along the world ray,
    // whatever the node's scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // The slack lets a box of no thickness be hit, and counts points on the surface despite
    // rounding.
    const Vec3 half = glm::abs(size) / 2.0f + 1e-5f;

    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // The face through which the ray leaves. With half about 1, origin -3 and direction 2, it
        // enters at 1 and leaves at 2.
        const float side = std::copysign(half[axis], direction[axis]);
        enters = std::max(enters, (-side - origin[axis]) / direction[axis]);
        leaves = std::min(leaves, (side - origin[axis]) / direction[axis]);
    }
    // A box behind the origin has a negative `leaves`, while `enters` starts at 0, so it is
    // missed.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

Ref<Node> PickCollider(Vec2 pixel) {
    const std::vector<Camera*> cameras = Camera::OnScreen();
    // Searched from the back, so where cameras overlap the last one listed wins.
    const auto camera = std::find_if(cameras.rbegin(), cameras.rend(),
                                     [pixel](const Camera* each) { return each->PixelRect().Contains(pixel); });
    if (camera == cameras.rend()) return nullptr;

    const Ray ray = (*camera)->ScreenRay(pixel);
    Node* nearest = nullptr;
    float reach = (*camera)->farPlane;
    AppState<Roster<BoxCollider>>().ForEach([&](const BoxCollider& collider) {
        // A box round the camera itself would swallow every click.
        const float distance = collider.Raycast(ray).value_or(0);
        // A miss has become 0 and drops out here too. Each hit shortens the reach, so the order of
        // visits matters only for ties.
        if (distance <= 0 || distance >= reach) return;
        reach = distance;
        nearest = &collider.GetNode();
    });
    return nearest;
}

}  // namespace fizzwick
