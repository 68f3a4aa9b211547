/*
 * Turns a node about its own y axis, from pointer drags and from a stick read each frame. A press
 * stores the starting point, each drag turns by the distance since the last one, and both sources
 * end in Rotate.
 */
#include "framework/widgets/player_menu_drag.h"

#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/camera/view_point.h"
#include "framework/input/player_action_manager.h"

namespace fizzwick {
namespace {

Vec3 WorldPointOf(const PointerEvent& event) {
    // With y fixed at 0, only the pointer's sideways place counts.
    return ViewPoint::ActiveCamera()->ScreenToWorld({event.position.x, 0}, 4);
}

}  // namespace

void PlayerMenuDrag::Describe(Fields& fields) {
    fields.Optional("mainPlayer", mainPlayer);
    fields.Optional("speed", speed_);
    fields.Optional("controllerRotationSpeed", controllerRotationSpeed_);
}

void PlayerMenuDrag::OnPointerDown(PointerEvent& event) {
    lastMousePos_ = WorldPointOf(event);
}

void PlayerMenuDrag::OnDrag(PointerEvent& event) {
    const Vec3 point = WorldPointOf(event);
    Rotate(lastMousePos_.x - point.x);
    lastMousePos_ = point;
}

void PlayerMenuDrag::Rotate(float dir) {
    // Normalised each time, so that rounding errors of many small turns do not add up.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler({0, speed_ * dir, 0})));
}

void PlayerMenuDrag::Update() {
    // The emoji wheel has the stick meanwhile.
    if (const StickTaken* taken = App::Current().Find<StickTaken>(); taken && taken->taken && taken->taken()) return;
    if (const float stick = Stick(); stick != 0) Rotate(stick * controllerRotationSpeed_);
}

float PlayerMenuDrag::Stick() const {
    // A device set here goes before the main player's actions; with neither, 0 means no turn.
    if (inputDevice) return inputDevice->RightStick().x;
    const InputActions* actions = mainPlayer ? PlayerActionManager::Instance()->ActionsOf(0) : nullptr;
    return actions ? actions->Rotate.Value().x : 0;
}

}  // namespace fizzwick
