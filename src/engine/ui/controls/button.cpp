/*
 * Adds a click event to Pressable, and lets markup name Click as an action.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/fields.h"

namespace fizzwick {

void Button::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields.Optional("onClick", onClick);
    fields.Action("Click", &Button::Click);
}

}  // namespace fizzwick
