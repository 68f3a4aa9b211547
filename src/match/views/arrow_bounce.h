#pragma once

#include "engine/scene.h"
#include "simulation/grid/direction.h"

namespace fizzwick {

/// An arrow that bobs and wags over the arena. Its model points along -X and shows its face to -Z.
class ArrowBounce : public Component {
public:
    void Describe(Fields& fields) override;

    /// `startPos` is local.
    void Init(Vec3 startPos, Simulation::Direction direction);

private:
    void OnStart() override;
    void Update() override;

    float heightSpeed_ = 0;
    float heightRange_ = 0;
    float rotationSpeed_ = 0;
    float rotationRange_ = 0;
    /// Begins where it stands.
    bool autoInit_ = false;
    Simulation::Direction autoInitDirection_ = Simulation::Direction::Left;
    /// Only bobs.
    bool ignoreRotation_ = false;

    Vec3 startPosition_{0};
    Vec3 startRotation_{0};
};

}  // namespace fizzwick
