/*
 * Pans a camera by dragging. CamMovement listens to the pointer, notes where a drag began and
 * passes each step to DoAction; MoveCam turns that step into a position. Both of its ways of
 * moving end in MoveAbsolute, which holds the view inside the area. DoEnable and DoDisable own the
 * two subscriptions that drive this.
 */
#include "framework/camera/move_cam.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/inputs.h"

namespace fizzwick::inline Brackwen::inline Framework {

void CamMovement::Describe(Fields& fields) {
    fields.Optional("mouseMinY", mouseMinY_);
    fields.Optional("cameraComponent", cameraComponent_);
}

void CamMovement::OnCreate() {
    if (!cameraComponent_) cameraComponent_ = Get<Camera>();
}

void CamMovement::OnStart() {
    UpdateMovement();
    // The first real drag takes hold where it begins, not where the pointer happened to be at the start.
    drag_ = false;
}

void CamMovement::DoEnable() {
    // Drops the old subscriptions, so a second call does not make each drag step count twice.
    DoDisable();
    isEnabled_ = true;
    move_ = Listen(Inputs::Instance()->OnLeftMouseMoveLate, &CamMovement::UpdateMovement);
    release_ = Listen(Inputs::Instance()->OnLeftMouseUp, [this] { drag_ = false; });
}

void CamMovement::DoDisable() {
    isEnabled_ = false;
    move_.End();
    release_.End();
}

Vec3 CamMovement::PointUnderPointer() const {
    return cameraComponent_->ScreenToWorld(RawInput::Current().MousePosition(), 0);
}

// Empty means no step at all, as when fingers rest on the screen. The scale grows with the zoom:
// at orthographic size 50 a touch delta counts double, at 25 once.
std::optional<Vec2> CamMovement::PointerDelta() const {
    const RawInput& input = RawInput::Current();
    const std::vector<Touch>& touches = input.Touches();
    if (touches.empty()) return Vec2(input.Axis(InputAxis::MouseX), input.Axis(InputAxis::MouseY));
    const bool secondMoved = touches.size() == 2 && touches[1].phase == TouchPhase::Moved;
    if (touches[0].phase != TouchPhase::Moved && !secondMoved) return std::nullopt;
    return touches[0].delta * Vec2(1, -1) * (cameraComponent_->orthographicSize / 25);
}

void CamMovement::UpdateMovement() {
    if (!cameraComponent_) return;
    // Only the first step of a drag sets the origin; releasing the button clears drag_ for the
    // next one.
    if (!std::exchange(drag_, true)) origin_ = PointUnderPointer();
    const std::optional<Vec2> delta = PointerDelta();
    if (delta && PointUnderPointer().y >= static_cast<float>(mouseMinY_)) DoAction(-*delta);
}

void MoveCam::Describe(Fields& fields) {
    CamMovement::Describe(fields);
    fields.Optional("DontReactTop", DontReactTop);
    fields.Optional("YisZ", YisZ);
    fields.Optional("Speed", Speed);
    fields.Optional("SpeedMobileMultiply", SpeedMobileMultiply);
    fields.Required("MinX", MinX);
    fields.Required("MaxX", MaxX);
    fields.Required("MinY", MinY);
    fields.Required("MaxY", MaxY);
    fields.Optional("OneSizeInWidth", OneSizeInWidth);
    fields.Optional("OneSizeInHeight", OneSizeInHeight);
    fields.Optional("NewMovement", NewMovement);
}

void MoveCam::OnStart() {
    CamMovement::OnStart();
    KeepInBounds();
}

void MoveCam::DoAction(Vec2 delta) {
    // Measured from the bottom: on a screen 1000 high, a pointer at y 50 gives 0.95, which a
    // DontReactTop of 0.9 rejects.
    const float height = 1 - RawInput::Current().MousePosition().y / Host::Current().ScreenSize().ToVec2().y;
    if (!isEnabled_ || !GetNode().ActiveInHierarchy() || height >= DontReactTop) return;
    // The absolute way moves the camera by however far the grabbed point has slipped. Grabbed at x
    // 10 with the pointer now over 13, a camera at 50 goes to 47.
    NewMovement ? MoveAbsolute(origin_ - (PointUnderPointer() - GetNode().Position())) : Move(delta);
}

void MoveCam::DoMovement(Vector2i direction, float speed) {
    const Vector2i wholeScreens = Vector2i(Host::Current().ScreenSize().ToVec2()) / Config::Instance()->BaseScreenSize;
    Move((direction * wholeScreens.x).ToVector2() * speed * 5.0f * Time::Delta());
}

void MoveCam::Move(Vec2 delta) {
    // Evens out resolutions: with a base width of 1920, a delta on a screen 960 wide counts
    // double.
    const Vec2 toBase = Config::Instance()->BaseScreenSize.ToVector2() / Host::Current().ScreenSize().ToVec2();
    const Vec2 way = delta * Speed * SpeedMobileMultiply * toBase;
    Vec3 target = GetNode().Position();
    target.x += way.x;
    target[SecondAxis()] += way.y;
    MoveAbsolute(target);
}

void MoveCam::MoveAbsolute(Vec3 target) {
    // Half of what the view shows. Size 40 with a OneSizeInWidth of 1.1 gives 22, so an area from
    // 0 to 100 lets x run from 22 to 78.
    const Vec2 half = cameraComponent_->orthographicSize * Vec2(OneSizeInWidth, OneSizeInHeight) / 2.0f;
    // No clamp: a view larger than the area has its bounds the wrong way round.
    Vec3 position = GetNode().Position();
    // In an area only 30 wide, that same view has bounds 22 and 8. The outer call wins, so x rests
    // at 8; the second axis, nested the other way, rests on its lower bound.
    position.x = std::min(std::max(target.x, MinX + half.x), MaxX - half.x);
    position[SecondAxis()] = std::max(std::min(target[SecondAxis()], MaxY - half.y), MinY + half.y);
    GetNode().SetPosition(position);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
