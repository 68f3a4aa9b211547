#pragma once

#include <array>
#include <string>

#include "engine/ui.h"
#include "framework/layers/view.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class Sprite;

/// The screen behind the InfoBoxManager.
class InfoBoxView : public View, public CancelHandler {
public:
    /// For the positive, the negative and the neutral button.
    template <class T>
    using PerButton = std::array<T, 3>;

    void Describe(Fields& fields) override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

    /// Notes where the focus returns to. A box that replaces another keeps what the first one noted: its own button
    /// would be hidden by then, and the focus lost.
    void RememberFocus();
    void SetupGeneric(const Wording& headline, const Wording& message, PerButton<Callback<>> actions);
    void SetButtonTexts(const PerButton<Wording>& texts);
    void SetIcon(const Sprite& icon);
    void SetSelectedButton();

    const std::string& GetHeadlineText() const;

private:
    enum Choice { Positive, Negative, Neutral };

    void OnCreate() override;
    void OnButtonClicked(Choice choice);

    Ref<Label> headlineText_;
    Ref<Label> bodyText_;
    Ref<Image> image_;
    PerButton<Ref<Button>> buttons_;
    PerButton<Callback<>> actions_;
    Ref<Node> lastSelectedObject_;
};

}  // namespace fizzwick
