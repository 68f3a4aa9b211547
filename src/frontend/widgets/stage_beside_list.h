#pragma once

#include "engine/scene/component.h"

namespace fizzwick {

/// Sits on the VirtualCamera of a backdrop that shares the screen with a list. It slides the camera sideways until the
/// backdrop's origin appears at a fixed share of the screen's width, whatever the window's shape.
class StageBesideList : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Update(); }
    void Update() override;

    /// 0 is the left edge, and 1 the right.
    float across_ = 0.75f;
};

}  // namespace fizzwick
