#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/buttons/open_close_button.h"
#include "framework/layers/view.h"

namespace fizzwick {

class AbilityUnlock;
class AbilityUpgradeScreen;
class Button;
class CanvasGroup;
class Image;
class Label;
struct AbilityDataAsset;

namespace services {
struct AbilityUpgradeRequest;
}

/// Every ability in the order of unlocking, with a panel to buy its next level, and a paid reset of all levels. A
/// purchase shows at once and is taken back if the backend refuses it. Back returns to the locker room when the screen
/// was opened from there, and otherwise goes where the back button is configured to.
class AbilityTreeView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override { resetLayer_->SetActive(false); }
    void OnCancel(UiEvent&) override;

    /// Ignored while another purchase is under way.
    void OnBuyButtonClicked(const std::string& guid);

private:
    void OnEnable() override;
    void UpdateUI();
    void FitCells(size_t count);
    void SetNavigation() const;
    void OnPlayerInitialized();
    void FocusSelectedCell() const;
    void RouteBack();

    void OnUpgradeAnswered(const services::AbilityUpgradeRequest& request, bool granted);
    void FinishUpgrade();

    void ShowResetLayer();
    void OnConfirmAbilityReset();
    void OnCancelAbilityReset();
    void OnAbilitiesReset(bool success);

    Ref<CanvasGroup> canvasGroup_;
    Ref<Node> container_;
    Ref<AbilityUnlock> cellTemplate_;
    Ref<AbilityUpgradeScreen> upgradeScreen_;
    Ref<Label> cores_;
    Ref<Button> backButton_;
    Ref<Button> resetButton_;
    Ref<Node> resetLayer_;
    Ref<Label> resetCost_;
    Ref<Image> resetCurrency_;
    Ref<Button> cancelButton_;
    Event<> onUpgraded_;

    /// The back button's route as configured, to the main menu.
    std::vector<OpenCloseButton::LayerAction> defaultBack_;
    GameEnvironment defaultBackEnvironment_ = GameEnvironment::None;

    std::vector<Ref<AbilityUnlock>> cells_;
    const AbilityDataAsset* selected_ = nullptr;
    bool upgrading_ = false;
};

}  // namespace fizzwick
