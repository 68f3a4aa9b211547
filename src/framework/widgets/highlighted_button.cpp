/*
 * Passes clicks on the node's Button to the derived class's OnClicked, while focus changes switch
 * the optional extra node.
 */
#include "framework/widgets/highlighted_button.h"

namespace fizzwick {

void HighlightedButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("ActiveLayer", ActiveLayer);
}

void HighlightedButton::OnCreate() {
    Listen(Get<Button>()->onClick, [this] { OnClicked(); });
}

void HighlightedButton::SetInteractable(bool interactable) const {
    Get<Button>()->SetInteractable(interactable);
}

void HighlightedButton::Highlight(bool on) const {
    if (ActiveLayer) ActiveLayer->SetActive(on);
}

void ModeButton::Describe(Fields& fields) {
    // Keeps the base's need for a Button, which OnCreate and SetInteractable rely on.
    HighlightedButton::Describe(fields);
    fields.Required("gameMode", gameMode);
}

}  // namespace fizzwick
