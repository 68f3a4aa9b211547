#pragma once

#include <string>

#include "framework/core/singleton.h"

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

    /// Shows a button for each action that is given, or one that says Okay. A click closes the box, then acts.
    void ShowGeneric(const std::string& headline, const std::string& message, Callback<> positiveAction = {},
                     Callback<> negativeAction = {}, Callback<> neutralAction = {});

    /// The action of a button that only closes the box.
    static Callback<> JustClose();

    /// They stay until they are set again.
    void SetButtonTexts(const std::string& positiveText, const std::string& negativeText,
                        const std::string& neutralText);

    void ShowAbilityUnlocked(const std::string& abilityName, const Sprite& icon);

    static void ActivateLayer();
    void CloseInfoBox(bool triggerCloseEvent);
    void FireOnInfoBoxClosed() const { OnInfoBoxClosed.Raise(); }

    Signal<> OnInfoBoxClosed;
    Ref<InfoBoxView> infoBoxView;
};

}  // namespace fizzwick
