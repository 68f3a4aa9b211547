#pragma once

// Components that keep the frame rate up.

#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Draws the 3D scene smaller while the frame rate stays below the target.
class DynamicResolutionSetter : public Component {
public:
    void Describe(Fields& fields) override;

    /// A running estimate of the frame rate.
    float DeltaFps = 0;

private:
    void OnStart() override { DeltaFps += targetFPS_; }
    void OnDestroy() override;
    void Update() override;

    /// The first estimate: high, so that a slow start does not blur the picture.
    float targetFPS_ = 200;
    float minScale_ = 0.7f;
    float updateTime_ = 2;
    float updateTimer_ = 0;
    int frames_ = 0;
};

/// Has shaders compiled before the first frames that need them.
class ShaderWarmer : public Component {
public:
    void Describe(Fields& fields) override;

    bool Initialized = false;

private:
    void OnCreate() override;

    std::vector<ShaderCollection> collections_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
