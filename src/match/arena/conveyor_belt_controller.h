#pragma once

#include <vector>

#include "match/arena/wall_ref.h"

namespace fizzwick {

class MeshRenderer;

/// A belt's tile, whose picture runs the way that the belt carries.
class ConveyorBeltController : public WallRef {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void ShowDirection(bool isPrimary);
    void OnRoundStarted();

    std::vector<Ref<MeshRenderer>> meshRenderer_;
    /// In cells a second.
    float animSpeed_ = 1;
};

}  // namespace fizzwick
