#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

/// Moves a thing of a backdrop to another place and size on a screen narrower than 16:9, where the menu's columns
/// leave less room between them: all the way at 4:3 and narrower, part of the way in between. From 16:9 on it stays
/// as it was laid out, and so it does while `unless` is active: a view that frames it otherwise, towards which it
/// glides as the camera does.
class NarrowScreenPose : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    /// How far the screen's shape takes it towards the narrow pose: 0 for none, 1 for all the way.
    static float AspectShare();
    float ViewWanted() const;

    /// Its place and size at 4:3, in its parent's space.
    Vec3 position_{0};
    float scale_ = 1;
    Ref<Node> unless_;
    float glideSeconds_ = 0.45f;
    std::optional<Vec3> homePosition_;
    std::optional<Vec3> homeScale_;
    float viewShare_ = 1;
};

}  // namespace fizzwick
