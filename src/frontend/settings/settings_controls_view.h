#pragma once

#include <array>
#include <vector>

#include "engine/ui.h"
#include "framework/input/player_action_manager.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class OptionSelector;

/// One action's row, a button: it shows a key's name, or a picture of a pad's control.
struct BindingEntry : Component {
    void Describe(Fields& fields) override;

    PlayerActionManager::Actions Action{};
    Ref<Label> Text;
    Ref<fizzwick::Image> Image;
};

/// Shows the bindings, and has the PlayerActionManager capture a new one for the row that is clicked.
class SettingsControlsView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

private:
    void OnEnable() override;
    void Update() override;
    void NamePages();
    void ShowPage();
    void Fill(bool forKeyboard);
    void UpdateRestoreButton();
    void OnRestore();
    void Capture(BindingEntry& entry, bool forKeyboard);
    Routine EndCapture();
    bool ShowsKeyboard() const;
    std::vector<Ref<BindingEntry>> Entries(bool forKeyboard) const;

    Ref<OptionSelector> controlType_;
    /// Two for the keyboard, then the gamepad's, which the selector does not offer.
    std::array<Ref<Node>, 3> pages_;
    Ref<Button> restoreButton_;
    Ref<Button> backButton_;
    bool listeningForBindings_ = false;
};

}  // namespace fizzwick
