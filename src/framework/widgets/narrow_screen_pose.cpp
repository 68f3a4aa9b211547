#include "framework/widgets/narrow_screen_pose.h"

#include <algorithm>

#include "engine/scene.h"
#include "framework/widgets/screen_shape.h"

namespace fizzwick {
namespace {

constexpr float kNarrow = 4.0f / 3.0f;
constexpr float kWide = 16.0f / 9.0f;

}  // namespace

void NarrowScreenPose::Describe(Fields& fields) {
    fields.Required("position", position_);
    fields.Optional("scale", scale_);
    fields.Optional("unless", unless_);
    fields.Optional("glideSeconds", glideSeconds_);
}

float NarrowScreenPose::AspectShare() {
    const float aspect = ScreenAspect();
    // None at all from 16:9 on, so that wide screens keep the laid-out pose exactly.
    return aspect >= kWide ? 0 : std::clamp((kWide - aspect) / (kWide - kNarrow), 0.0f, 1.0f);
}

float NarrowScreenPose::ViewWanted() const {
    return unless_ && unless_->ActiveInHierarchy() ? 0 : 1;
}

void NarrowScreenPose::OnEnable() {
    if (!homePosition_) {
        homePosition_ = GetNode().LocalPosition();
        homeScale_ = GetNode().LocalScale();
    }
    viewShare_ = ViewWanted();
    Update();
}

void NarrowScreenPose::Update() {
    // A change of the screen's shape shows at once; a change of view glides as the camera does.
    const float step = glideSeconds_ > 0 ? Time::Delta() / glideSeconds_ : 1;
    viewShare_ += std::clamp(ViewWanted() - viewShare_, -step, step);
    const float share = AspectShare() * viewShare_;
    GetNode().SetLocalPosition(glm::mix(*homePosition_, position_, share));
    GetNode().SetLocalScale(glm::mix(*homeScale_, *homeScale_ * scale_, share));
}

}  // namespace fizzwick
