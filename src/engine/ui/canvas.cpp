/*
 * Reads the settings of canvases and groups from markup, and announces each new canvas to the Ui.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_system.h"

namespace fizzwick {

void Canvas::Describe(Fields& fields) {
    fields.Needs<Widget>();
    fields.Optional("order", order);
    fields.Optional("hitTest", hitTest);
}

void Canvas::OnCreate() {
    Ui::Current().AddCanvas(*this);
}

// The canvas changed how its widgets were drawn and ordered, so its widget is invalidated when it
// goes.
void Canvas::OnDestroy() {
    Get<Widget>()->Invalidate();
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Needs<Widget>();
    fields.Optional("interactable", interactable);
    fields.Optional("blocksPointer", blocksPointer);
}

}  // namespace fizzwick
