#pragma once

#include <optional>

#include "engine/render/cameras/camera.h"

namespace fizzwick {

/// A box that moves, turns and scales with its node. It marks out an area, or lets the pointer reach a model: the
/// node's `PointerHandler` and `DragHandler` components then get events as a widget's do.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};

    /// The surface counts as inside.
    bool Contains(Vec3 worldPoint) const;
    /// How far along the ray it is first met; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// The node of the nearest enabled collider that the screen shows at this pixel, or none.
Ref<Node> PickCollider(Vec2 pixel);

}  // namespace fizzwick
