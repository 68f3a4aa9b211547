/*
 * Describes the layer and the hidden flag, and enters a drawable in the app's roster when it is
 * enabled.
 */
#include "engine/render/drawables/drawable.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void Drawable::Describe(Fields& fields) {
    fields.Optional("layer", layer);
    fields.Optional("hidden", hidden);
}

void Drawable::OnEnable() {
    AppState<Roster<Drawable>>().Add(*this);
}

}  // namespace fizzwick
