#pragma once

#include "match/session/entity_view.h"

namespace fizzwick {

/// A robot's entity view. The local player's follows the simulation as it is; all others trail it a little, which
/// hides the corrections of their predicted steps.
class ExtendedEntityView : public EntityView {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ApplyTransform(const Pose& pose) override;

    /// About how many seconds each trails.
    float positionInterpolationFactor_ = 0.05f;
    float rotationInterpolationFactor_ = 0.05f;
    bool localPlayer_ = false;
};

}  // namespace fizzwick
