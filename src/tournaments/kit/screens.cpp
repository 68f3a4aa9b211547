/*
 * Switches screens and their parts on and off: a sub-screen steps back, a button moves on, and a
 * loading part swaps its content for an indicator.
 */
#include "tournaments/kit/screens.h"

#include "framework/framework.h"

namespace fizzwick {

void GUISubScreen::Describe(Fields& fields) {
    fields.Optional("returnScreen", returnScreen_);
    fields.Action("Back", &GUISubScreen::Back);
}

void GUISubScreen::Back() {
    if (!returnScreen_) return;
    returnScreen_->SetActive(true);
    SetActive(false);
}

void GUINavigateButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("navigateToScreen", navigateToScreen_);
}

void GUINavigateButton::OnStart() {
    Listen(Get<Button>()->onClick, &GUINavigateButton::NavigateToScreen);
}

void GUINavigateButton::NavigateToScreen() {
    // Checked before the parent is closed, so a button without a target does not leave the player
    // with no screen.
    if (!navigateToScreen_) return;
    if (const Ref<GUIScreen> parentScreen = GetNode().FindInParents<GUIScreen>()) parentScreen->SetActive(false);
    navigateToScreen_->SetActive(true);
}

void LoadingState::Show(bool loading) const {
    content->SetActive(!loading);
    indicator->SetActive(loading);
}

}  // namespace fizzwick
