#include "match/views/extended_entity_view.h"

#include "engine/scene.h"
#include "framework/session/match_game.h"

namespace fizzwick {

void ExtendedEntityView::Describe(Fields& fields) {
    EntityView::Describe(fields);
    fields.Optional("positionInterpolationFactor", positionInterpolationFactor_);
    fields.Optional("rotationInterpolationFactor", rotationInterpolationFactor_);
}

void ExtendedEntityView::OnStart() {
    // A robot of a predicted tick may not be in the verified one yet.
    const Simulation::VuzoraVad* robot = CurrentFrame().GetVuzoraVad(RobotRef());
    localPlayer_ = robot && IsLocalPlayer(robot->Player());
}

void ExtendedEntityView::ApplyTransform(const Pose& pose) {
    if (localPlayer_ || pose.teleported) return EntityView::ApplyTransform(pose);
    Node& node = GetNode();
    // Beyond a whole step a slow frame would throw the robot past its place, and further each time.
    node.SetLocalPosition(
        Lerp(node.LocalPosition(), pose.position, Clamp01(Time::Delta() / positionInterpolationFactor_)));
    node.SetLocalRotation(
        Slerp(node.LocalRotation(), pose.rotation, Clamp01(Time::Delta() / rotationInterpolationFactor_)));
}

}  // namespace fizzwick
