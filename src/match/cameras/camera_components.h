#pragma once

// Small components for the nodes of cameras.

#include "engine/scene.h"

namespace fizzwick {

class VirtualCamera;

/// Shakes the virtual camera on its node the harder, the more flames are burning.
class CameraShake : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float shakeStrength_ = 0.06f;
};

/// Draws its node after another.
class CameraSmoothFollow : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Node> Target;
    Vec3 Offset{0};
    /// The share of the way that it covers in a second.
    float Factor = 1;

private:
    void LateUpdate() override;
};

/// Sets a camera's priority each time it is enabled, as by a timeline.
class ChangeVirtualCameraPriority : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<VirtualCamera> cam_;
    int newPriority_ = 0;
};

}  // namespace fizzwick
