#pragma once

#include <vector>

#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class InputField;
class Label;
class ModeButton;
class ScrollView;

namespace Simulation {
enum class GameMode;
}

/// Where the player picks the mode of the next match, sets up a custom one, or joins one by its tag.
class ModeView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

    /// Locks the button while a party has Ranked chosen.
    static void ToggleInteractableState(const Ref<ModeButton>& button);

private:
    void OnEnable() override;
    void ShowRank(int position, int points);
    void OnModeButtonClicked(Simulation::GameMode gameMode);
    void OnCustomSetupClicked();
    void OnCustomJoinClicked();
    void OnConfirmClicked();
    void OnCloseClicked();
    void ResetJoinLayer();

    Ref<Button> backButton_;
    Ref<ScrollView> scrollView_;
    std::vector<Ref<ModeButton>> modeButtons_;
    Ref<Node> brawlModeSelector_;
    Ref<Node> rumbleModeSelector_;
    Ref<Node> customModeSelector_;
    Ref<Node> battleRoyalModeSelector_;
    Ref<Node> rankedModeSelector_;
    Ref<Label> rankedButtonSubline_;
    Ref<Button> customSetupButton_;
    Ref<Button> customJoinButton_;
    Ref<Node> joinLayer_;
    Ref<InputField> tagInputField_;
    Ref<Button> confirmButton_;
    Ref<Button> closeButton_;
    Ref<Node> errorMessage_;
};

}  // namespace fizzwick
