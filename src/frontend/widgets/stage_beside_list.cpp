/*
 * Recomputes a camera's sideways position on each update from the screen's shape, the field of
 * view and the distance to its parent's origin.
 */
#include "frontend/widgets/stage_beside_list.h"

#include "engine/host/host.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void StageBesideList::Describe(Fields& fields) {
    fields.Needs<VirtualCamera>();
    fields.Optional("across", across_);
}

void StageBesideList::Update() {
    const Resolution screen = Host::Current().ScreenSize();
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(std::max(screen.height, 1));
    Vec3 position = GetNode().LocalPosition();
    // How far the parent's origin lies in front of the camera, measured along its view.
    const float depth = glm::dot(-position, GetNode().LocalRotation() * kForward);
    // Half the view's width at that depth is aspect * depth * tan(fov / 2). With `across_` at 0.75
    // the factor is -0.5, so the camera goes left by half of that and the origin appears halfway
    // between the centre and the right edge.
    position.x = (1 - 2 * across_) * aspect * depth * std::tan(glm::radians(Get<VirtualCamera>()->fieldOfView) / 2);
    GetNode().SetLocalPosition(position);
}

}  // namespace fizzwick
