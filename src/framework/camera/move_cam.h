#pragma once

// Panning an orthographic camera over a bounded, flat area.

#include "framework/camera/cam_config.h"
#include "framework/util/vector2i.h"

namespace fizzwick {
class Camera;
}

namespace fizzwick::inline Brackwen::inline Framework {

/// Follows drags of the mouse or a finger.
class CamMovement : public Component, public ICam {
public:
    void Describe(Fields& fields) override;
    void DoEnable() override;
    void DoDisable() override;

    /// One step of a drag.
    void UpdateMovement();

protected:
    void OnCreate() override;
    void OnStart() override;

    /// `delta` goes against the pointer's way, with y up.
    virtual void DoAction(Vec2 delta) = 0;
    Vec3 PointUnderPointer() const;

    Ref<Camera> cameraComponent_;
    /// Where in the world the drag began.
    Vec3 origin_{0};
    bool isEnabled_ = false;

private:
    std::optional<Vec2> PointerDelta() const;

    int mouseMinY_ = -999;
    bool drag_ = false;
    Subscription move_;
    Subscription release_;
};

class MoveCam : public CamMovement {
public:
    void Describe(Fields& fields) override;

    void DoMovement(Direction direction, float speed) { DoMovement(Vector2i::FromDirection(direction), speed); }
    void DoMovement(Vector2i direction, float speed);

    /// Pulls the camera back inside after its size has changed.
    void KeepInBounds() { MoveAbsolute(GetNode().Position()); }

    /// The share of the screen's height, from the bottom, above which the pointer does not pan.
    float DontReactTop = 0.9f;
    /// The area's second axis is the world's Z, not its Y.
    bool YisZ = true;
    Vec2 Speed{1};
    Vec2 SpeedMobileMultiply{1};
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    /// How much of the world one unit of orthographic size shows.
    float OneSizeInWidth = 1.1f;
    float OneSizeInHeight = 2;
    /// Keeps the point that was grabbed under the pointer.
    bool NewMovement = false;

private:
    void OnStart() override;
    void DoAction(Vec2 delta) override;
    void Move(Vec2 delta);
    void MoveAbsolute(Vec3 target);
    int SecondAxis() const { return YisZ ? 2 : 1; }
};

}  // namespace fizzwick::inline Brackwen::inline Framework
