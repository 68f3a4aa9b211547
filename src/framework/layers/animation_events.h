#pragma once

// Actions for the events of a layer's animation clips.

#include <string>

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Hides the layer that its node is named after.
class HideMeAnimationEvent : public Component {
public:
    void Describe(Fields& fields) override;
    void HideMe();
};

/// Deactivates the node with that name or path.
class HideObjAnimationEvent : public Component {
public:
    void Describe(Fields& fields) override;
    static void HideObj(const std::string& path);
};

}  // namespace fizzwick::inline Brackwen::inline Framework
