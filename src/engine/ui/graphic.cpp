/*
 * Ties a graphic to its widget, which is looked up on first use and then kept.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace fizzwick {

void Graphic::Describe(Fields& fields) {
    fields.Needs<Widget>();
}

Widget& Graphic::GetWidget() const {
    if (!widget_) widget_ = Get<Widget>();
    return *widget_;
}

}  // namespace fizzwick
