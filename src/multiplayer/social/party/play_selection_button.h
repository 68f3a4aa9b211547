#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Label;

/// The main menu's play button, which is a party's ready button too.
class PlaySelectionButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// The term is for translating it again when the language changes.
    void SetHeadLineText(const std::string& text, std::string_view locaTerm);
    /// Without `constantShow` it fades after a moment.
    void SetSubLineText(const std::string& text, std::string_view locaTerm, bool constantShow);
    void SetInteractable(bool interactable) const;

    /// Passes whether the first local player is ready.
    Signal<bool> OnButtonClicked;

private:
    void OnCreate() override;
    void OnClicked() const;
    void OnLocalizeEvent();

    Ref<Label> headLineText_;
    Ref<Label> subLineText_;
    std::string currentHeadlineTerm_;
    std::string currentSublineTerm_;
};

}  // namespace fizzwick
