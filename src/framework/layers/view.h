#pragma once

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The behaviour of a screen. It sits on the layer's node, which stays active while the layer's container is switched,
/// so OnEnable and OnStart run once, before any onShow.
class View : public Component {
public:
    /// After the container was activated.
    virtual void onShow() {}

    /// After the container was deactivated; before, when the hide was delayed.
    virtual void onHide() {}

    /// The framework never calls it.
    virtual void onRefresh() {}
};

}  // namespace fizzwick::inline Brackwen::inline Framework
