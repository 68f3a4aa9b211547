#pragma once

// Viewpoints that compete for a real camera.

#include <string>

#include "engine/render/cameras/camera.h"

namespace fizzwick {

struct CameraPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 35;
};

/// A viewpoint. It is where its node is and looks where that looks, unless it follows or looks at another node.
class VirtualCamera : public Component {
public:
    /// The highest is shown; of equals, the one enabled last.
    int priority = 10;
    /// Only a brain of the same channel uses it.
    std::string channel;
    float fieldOfView = 35;
    /// How long the move to this viewpoint takes. 0 cuts.
    float blendSeconds = 0.8f;

    /// It keeps `followOffset`, along the world's axes, from this node.
    Ref<Node> follow;
    Vec3 followOffset{0, 10, -7};
    Ref<Node> lookAt;
    Vec3 lookOffset{0};
    /// About how many seconds it lags behind those two.
    float damping = 0.2f;

    /// Unless it is zero, the camera moves along its line of sight until a box of this size just fits the picture. The
    /// box lies round the point that it looks at, or else round the world's origin.
    Vec3 fit{0};
    /// The share of the picture's width and height that the box may fill.
    Vec2 fitShare{1};
    /// What stays free besides, as for a HUD: left, top, right and bottom, in the units of a screen 720 high.
    Vec4 fitMargin{0};
    /// With this, the camera keeps its own place, unless the box does not fit from there.
    bool fitOnlyBack = false;

    /// Forgets where its targets were, so that it starts at them instead of gliding there.
    void Snap() { followed_ = watched_ = std::nullopt; }

    /// Moves on by one frame. Called by the brain that shows it.
    CameraPose Advance(const Camera& camera, float seconds);
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Fit(const Camera& camera, CameraPose& pose) const;

    std::optional<Vec3> followed_;
    std::optional<Vec3> watched_;
};

/// Shakes the virtual camera on its node, by `amplitude` x `amplitudeGain` units, `frequency` x `frequencyGain` times a
/// second.
class CameraNoise : public Component {
public:
    float amplitude = 0.15f;
    float frequency = 110;
    float amplitudeGain = 0;
    float frequencyGain = 0.1f;

    /// The offset to the right and up, one frame on.
    Vec2 Advance(float seconds);
    void Describe(Fields& fields) override;

private:
    double phase_ = 0;
};

/// Moves the camera on its node to whichever virtual camera is the highest.
class CameraBrain : public Component {
public:
    std::string channel;

    Ref<VirtualCamera> Live() const { return live_; }
    /// Ends the move that is under way, or that begins in this frame.
    void Cut() { cutDue_ = true; }

    void Advance(float seconds);
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    VirtualCamera* Highest() const;

    Ref<VirtualCamera> live_;
    CameraPose from_;
    CameraPose shown_;
    float blend_ = 1;
    bool cutDue_ = false;
};

}  // namespace fizzwick
