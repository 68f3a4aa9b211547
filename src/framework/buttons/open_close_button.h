#pragma once

#include <vector>

#include "framework/buttons/base_button.h"
#include "framework/core/gameplay_status.h"
#include "framework/layers/layer.h"
#include "framework/layers/layer_config.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Escape, or the back button of the pad in use, in this frame.
bool BackWasPressed();

/// Clicks it for the back key, but only as a person could: while it is shown and can be used. A screen on its way
/// out takes no input, so its buttons are passed over too. Whether it was clicked.
bool ClickBack(const Ref<Button>& button);

/// Navigation as data: a button that switches layers, the backdrop and the gameplay status. A click undoes a switch
/// under way that goes against one of its own.
///
///     <OpenCloseButton name="Shop" term="Menu/Main/ShopButton" ActionList="Hide Main, Show Shop" Environment="Shop"/>
class OpenCloseButton : public BaseButton {
public:
    /// Written "Show Shop".
    struct LayerAction {
        static LayerAction Parse(std::string_view text);

        UIAction action = UIAction::None;
        Layer layer = Layer::None;
    };

    void Describe(Fields& fields) override;
    void ButtonAction() override;

    bool ExitGame = false;

    /// Escape and the first pad's back button click it, unless one of these is shown or active. A press reaches every
    /// such button, so the lists are what keeps it from the screens underneath.
    bool BackButtonReacts = false;
    std::vector<Layer> deactivateButtonOnLayers;
    std::vector<Ref<Node>> deactivateButtonOnActiveObjects;

    std::vector<LayerAction> ActionList;
    std::vector<AnimationConfig> Animations;
    GameEnvironment Environment = GameEnvironment::None;
    bool UseBlend = false;

    /// Of the switches, and between the click and the switches.
    float Delay = kDefaultDelay;
    float WaitDelay = 0;

    /// The status to set; the second is set instead when the first already holds.
    Framework::GameplayStatus GameplayStatus = GameplayStatus::None;
    Framework::GameplayStatus OrToggleWithStatus = GameplayStatus::None;

private:
    void OnEnable() override { backCouldReach_ = false; }
    void Update() override;
    void LateUpdate() override { backCouldReach_ = BackCanReach(); }
    bool BackCanReach() const;
    void SwitchUi();
    void SwitchStatus() const;

    /// As the last frame ended. The press that closes a dialog must not also reach what the dialog covered.
    bool backCouldReach_ = false;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
