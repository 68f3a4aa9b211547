/*
 * Fills the one message box, shows its layer and closes it again, while the view holds the widgets
 * and the actions. A request notes the focus, sets up texts and buttons, shows the layer and then
 * picks the button to select. Button texts are set apart from the request, and before it.
 */
#include "framework/overlays/info_box_manager.h"

#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_view.h"

namespace fizzwick {

void InfoBoxManager::Describe(Fields& fields) {
    fields.Required("infoBoxView", infoBoxView);
}

void InfoBoxManager::ShowGeneric(const Wording& headline, const Wording& message, Callback<> positiveAction,
                                 Callback<> negativeAction, Callback<> neutralAction) {
    // With no action at all every button would be hidden, so an Okay button is put in. This
    // overwrites the button texts that the caller has set.
    if (positiveAction.IsEmpty() && negativeAction.IsEmpty() && neutralAction.IsEmpty()) {
        positiveAction = JustClose();
        SetButtonTexts(ScriptLocalization::Shared::OkayText, "", "");
    }
    // Comes before the layer is shown, since RememberFocus notes nothing while it is.
    infoBoxView->RememberFocus();
    infoBoxView->SetupGeneric(headline, message,
                              {std::move(positiveAction), std::move(negativeAction), std::move(neutralAction)});
    ActivateLayer();
    infoBoxView->SetSelectedButton();
}

Callback<> InfoBoxManager::JustClose() {
    // Does nothing, yet is not empty: an empty callback would hide its button. The closing itself
    // is done by the view's click handler.
    return {&App::Current(), [] {}};
}

void InfoBoxManager::SetButtonTexts(const Wording& positiveText, const Wording& negativeText,
                                    const Wording& neutralText) {
    infoBoxView->SetButtonTexts({positiveText, negativeText, neutralText});
}

void InfoBoxManager::ShowAbilityUnlocked(const Wording& abilityName, const Sprite& icon) {
    ShowGeneric(ScriptLocalization::InfoBox::AbilityUnlocked,
                ScriptLocalization::InfoBox::GoToAbilityScreen.With("{ABILITY}", abilityName));
    // Has to follow ShowGeneric, whose setup clears the icon.
    infoBoxView->SetIcon(icon);
}

void InfoBoxManager::ActivateLayer() {
    ShowLayer(Layer::InfoBox, 0);
}

void InfoBoxManager::CloseInfoBox(bool triggerCloseEvent) {
    HideLayer(Layer::InfoBox, 0);
    if (triggerCloseEvent) FireOnInfoBoxClosed();
}

}  // namespace fizzwick
