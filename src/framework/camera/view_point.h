#pragma once

// Where the player looks from, as the match's cameras tell the menus and the sounds below them. The install of the
// cameras fills it in; a game without them has no camera to ask, and follows nothing.

#include <functional>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

struct ViewPoint {
    /// The camera that screen-to-world code asks: the match's, or that of the menus.
    std::function<Ref<Camera>()> activeCamera;
    /// The robot or bomb that is followed, if any. The player hears what is near it.
    std::function<Ref<Node>()> followed;

    static Ref<Camera> ActiveCamera() {
        const ViewPoint* point = App::Current().Find<ViewPoint>();
        return point && point->activeCamera ? point->activeCamera() : nullptr;
    }

    static Ref<Node> Followed() {
        const ViewPoint* point = App::Current().Find<ViewPoint>();
        return point && point->followed ? point->followed() : nullptr;
    }
};

}  // namespace fizzwick
