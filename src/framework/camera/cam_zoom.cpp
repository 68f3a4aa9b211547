/*
 * Turns wheel and pinch input into an orthographic size, through ZoomBy, which clamps, and
 * UpdateCamZoom, which applies it.
 */
#include "framework/camera/cam_zoom.h"

#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/camera/move_cam.h"
#include "framework/core/inputs.h"
#include "framework/core/updater.h"

namespace fizzwick::inline Brackwen::inline Framework {

void CamZoom::Describe(Fields& fields) {
    fields.Optional("ZoomSpeed", ZoomSpeed);
    fields.Optional("Size", Size);
    fields.Optional("BaseSize", BaseSize);
}

void CamZoom::DoEnable() {
    // Ends earlier subscriptions first, so enabling twice does not leave two listeners.
    DoDisable();
    wheel_ = Listen(Updater::Instance()->OnLateUpdate, &CamZoom::OnWheel);
    pinch_ = Listen(Inputs::Instance()->OnTouchMove, &CamZoom::OnPinch);
}

void CamZoom::DoDisable() {
    wheel_.End();
    pinch_.End();
}

void CamZoom::OnWheel() {
    ZoomBy(RawInput::Current().Axis(InputAxis::MouseScrollWheel) * -40);
}

void CamZoom::OnPinch() {
    const std::vector<Touch>& touches = RawInput::Current().Touches();
    if (touches.size() != 2) return;
    const Vec2 apart = touches[0].position - touches[1].position;
    // Last frame's finger distance less the present one. Spreading from 100 to 120 gives -20,
    // which at a ZoomSpeed of 0.5 takes size 40 to 30.
    ZoomBy(glm::length(apart - (touches[0].delta - touches[1].delta)) - glm::length(apart));
}

void CamZoom::ZoomBy(float amount) {
    UpdateCamZoom(glm::clamp(orthographicSize_ + amount * ZoomSpeed, Size.x, Size.y));
}

// Does not clamp; callers must pass a size in range.
void CamZoom::UpdateCamZoom(float newSize) {
    if (std::exchange(orthographicSize_, newSize) == newSize) return;
    Get<Camera>()->orthographicSize = newSize;
    // Must follow the new size, since the bounds depend on it.
    if (const Ref<MoveCam> mover = Get<MoveCam>()) mover->KeepInBounds();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
