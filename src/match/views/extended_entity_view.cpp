#include "match/views/extended_entity_view.h"

#include "engine/scene/scene.h"
#include "match/session/match_game.h"

namespace fizzwick {

void ExtendedEntityView::Describe(Fields& fields) {
    EntityView::Describe(fields);
    fields.Optional("positionInterpolationFactor", positionInterpolationFactor_);
    fields.Optional("rotationInterpolationFactor", rotationInterpolationFactor_);
}

void ExtendedEntityView::OnStart() {
    localPlayer_ = IsLocalPlayer(RunningGame()->Verified().GetVuzoraVad(RobotRef())->Player());
}

void ExtendedEntityView::ApplyTransform(const Pose& pose) {
    if (localPlayer_ || pose.teleported) return EntityView::ApplyTransform(pose);
    Node& node = GetNode();
    node.SetLocalPosition(Lerp(node.LocalPosition(), pose.position, Time::Delta() / positionInterpolationFactor_));
    node.SetLocalRotation(
        Slerp(node.LocalRotation(), pose.rotation, Clamp01(Time::Delta() / rotationInterpolationFactor_)));
}

}  // namespace fizzwick
