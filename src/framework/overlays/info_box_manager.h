#pragma once

#include "framework/core/singleton.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {

class InfoBoxView;
class Sprite;

/// The game's one modal message box. A new request replaces the one that is shown.
///
///     InfoBoxManager::Instance()->SetButtonTexts(yes, no, "");
///     InfoBoxManager::Instance()->ShowGeneric(headline, question, {this, &Account::LogOut},
///     InfoBoxManager::JustClose());
class InfoBoxManager : public SceneSingleton<InfoBoxManager> {
public:
    void Describe(Fields& fields) override;

    /// Shows a button for each action that is given, or one that says Okay. A click closes the box, then acts. Terms
    /// follow the language while the box is open.
    void ShowGeneric(const Wording& headline, const Wording& message, Callback<> positiveAction = {},
                     Callback<> negativeAction = {}, Callback<> neutralAction = {});

    /// The action of a button that only closes the box.
    static Callback<> JustClose();

    /// They stay until they are set again.
    void SetButtonTexts(const Wording& positiveText, const Wording& negativeText, const Wording& neutralText);

    void ShowAbilityUnlocked(const Wording& abilityName, const Sprite& icon);

    static void ActivateLayer();
    void CloseInfoBox(bool triggerCloseEvent);
    void FireOnInfoBoxClosed() const { OnInfoBoxClosed.Raise(); }

    Signal<> OnInfoBoxClosed;
    Ref<InfoBoxView> infoBoxView;
};

}  // namespace fizzwick
