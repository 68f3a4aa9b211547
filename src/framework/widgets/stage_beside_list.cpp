#include "framework/widgets/stage_beside_list.h"

#include <functional>

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/widgets/screen_shape.h"

namespace fizzwick {
namespace {

/// The least step back at which `fits` holds, to within a hair. It holds from some step on, and not at 0.
float LeastStepThatFits(float start, const std::function<bool(float)>& fits) {
    float far = start;
    for (int i = 0; i < 6 && !fits(far); ++i) far *= 2;
    float near = 0;
    for (int i = 0; i < 24; ++i) {
        const float middle = (near + far) / 2;
        (fits(middle) ? far : near) = middle;
    }
    return far;
}

}  // namespace

void StageBesideList::Describe(Fields& fields) {
    fields.Needs<VirtualCamera>();
    fields.Optional("across", across_);
    fields.Optional("keep", keep_);
    fields.Optional("keepMargin", keepMargin_);
}

void StageBesideList::Update() {
    const float aspect = ScreenAspect();
    const float slope = std::tan(glm::radians(Get<VirtualCamera>()->fieldOfView) / 2);
    if (!home_) home_ = GetNode().LocalPosition();
    const Quat rotation = GetNode().LocalRotation();
    const Vec3 forward = rotation * kForward;

    // Where the camera stands when it has stepped `back` along its line of sight, with the origin at its share.
    const auto placed = [&](float back) {
        Vec3 position = *home_ - forward * back;
        const float depth = glm::dot(-position, forward);
        position.x = (1 - 2 * across_) * aspect * depth * slope;
        return position;
    };
    // The share of the screen's width at which the kept point appears from there.
    const auto keptAt = [&](const Vec3& camera) {
        const Vec3 seen = glm::inverse(rotation) * (keep_ - camera);
        return 0.5f + seen.x / (2 * std::max(seen.z, 0.01f) * aspect * slope);
    };

    const float edge = keep_.x < 0 ? keepMargin_ : 1 - keepMargin_;
    const auto fits = [&](float step) {
        const float at = keptAt(placed(step));
        return keep_.x < 0 ? at >= edge : at <= edge;
    };
    // The kept point comes nearer to the origin's share as the camera steps back, so halving the step finds it.
    const bool stepsBack = keep_ != Vec3(0) && !fits(0);
    GetNode().SetLocalPosition(placed(stepsBack ? LeastStepThatFits(glm::length(*home_), fits) : 0));
}

}  // namespace fizzwick
