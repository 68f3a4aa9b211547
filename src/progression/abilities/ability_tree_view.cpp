/*
 * Draws the abilities as a two-column grid beside a detail panel, and runs purchases and the paid
 * reset against the backend. Backend and game events lead to UpdateUI, which rebuilds the whole
 * screen from the config, the player's progress and selected_. A purchase goes from
 * OnBuyButtonClicked through OnUpgradeAnswered to FinishUpgrade; upgrading_ and the canvas group
 * hold off further input from the first step to the last. Level and cores are changed before the
 * answer comes, so a refusal has to undo both.
 */
#include "progression/abilities/ability_tree_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/buttons/open_close_button.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/records/local_players.h"
#include "framework/sound/sound_manager.h"
#include "progression/abilities/ability_levels.h"
#include "progression/abilities/ability_unlock.h"
#include "progression/abilities/ability_upgrade_screen.h"

namespace fizzwick {
namespace {

void SetAbilityLevel(const std::string& guid, int level) {
    services::PlayerProgress& progress = PlayFabManager::Instance()->Progress;
    if (!progress.GetAbilityData(guid)) progress.AbilityData.push_back({guid});
    // Looked up afresh, because push_back may move the entries and leave an earlier pointer
    // dangling.
    progress.GetAbilityData(guid)->Level = level;
}

// Level 1 is the purchase itself, which a reset leaves in place; upgrades begin at level 2.
bool IsUpgraded(const services::AbilityData& ability) {
    return ability.Level > 1;
}

int ResetPrice() {
    return PlayFabManager::Instance()->Data.PriceData.ResetAbilitiesPrice;
}

// Silent, a failed upgrade would only take back the level that the player saw rise, and a failed reset change nothing,
// with no word of why.
void WarnOfFailure() {
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
}

}  // namespace

void AbilityTreeView::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup_);
    fields.Required("container", container_);
    fields.Required("cellTemplate", cellTemplate_);
    fields.Required("upgradeScreen", upgradeScreen_);
    fields.Required("cores", cores_);
    fields.Required("backButton", backButton_);
    fields.Required("resetButton", resetButton_);
    fields.Required("resetLayer", resetLayer_);
    fields.Required("resetCost", resetCost_);
    fields.Required("resetCurrency", resetCurrency_);
    fields.Required("cancelButton", cancelButton_);
    fields.Optional("onUpgraded", onUpgraded_);
    fields.Action("ShowResetLayer", &AbilityTreeView::ShowResetLayer);
    fields.Action("OnConfirmAbilityReset", &AbilityTreeView::OnConfirmAbilityReset);
    fields.Action("OnCancelAbilityReset", &AbilityTreeView::OnCancelAbilityReset);
}

void AbilityTreeView::OnEnable() {
    const OpenCloseButton& back = *backButton_->GetNode().Get<OpenCloseButton>();
    // RouteBack overwrites the button's route, so the configured one is kept here to be put back
    // when the screen is not opened from the locker room.
    defaultBack_ = back.ActionList;
    defaultBackEnvironment_ = back.Environment;
    PlayFabManager& backend = *PlayFabManager::Instance();
    Listen(backend.OnPlayerInitialized, &AbilityTreeView::OnPlayerInitialized);
    Listen(backend.OnPlayerProgressUpdated, &AbilityTreeView::UpdateUI);
    Listen(Events::Instance()->OnInventoryUpdate, &AbilityTreeView::UpdateUI);
    Listen(Events::Instance()->OnAbilityChanged, &AbilityTreeView::UpdateUI);
    // selected_ is read at the click and not now, so one listener serves whichever ability is
    // shown. UpdateUI hides the panel, and this button with it, while selected_ is null.
    Listen(upgradeScreen_->BuyButton->onClick, [this] { OnBuyButtonClicked(selected_->Guid); });
}

// Online the inventory is read again, and its update rebuilds the tree; the panel waits for the next choice.
void AbilityTreeView::OnPlayerInitialized() {
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (backend.IsOfflineMode) return UpdateUI();
    // Cleared before the inventory is requested, so that the rebuild it leads to finds no
    // selection and leaves the panel hidden.
    selected_ = nullptr;
    upgradeScreen_->SetActive(false);
    backend.GetPlayerInventory();
}

void AbilityTreeView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenAbilitySelectionEvent());
    RouteBack();
    const std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    // Set before UpdateUI, which fills the panel from it. With no abilities it is null, the panel
    // is hidden and the focus falls to the back button.
    selected_ = abilities.empty() ? nullptr : abilities.front().Asset;
    UpdateUI();
    FocusSelectedCell();
}

// The screen that opens this one hides itself in the same click, so it is the layer closed last.
void AbilityTreeView::RouteBack() {
    OpenCloseButton& back = *backButton_->GetNode().Get<OpenCloseButton>();
    if (UIManager::Instance()->lastClosedLayer == Layer::LockerRoom) {
        back.ActionList = {{UIAction::Hide, Layer::AbilityTree}, {UIAction::Show, Layer::LockerRoom}};
        back.Environment = GameEnvironment::LockerRoom;
    } else {
        back.ActionList = defaultBack_;
        back.Environment = defaultBackEnvironment_;
    }
}

// Cancel is swallowed during a purchase, so the player stays here until the answer is dealt with.
// Otherwise an open reset layer is closed before the screen itself.
void AbilityTreeView::OnCancel(UiEvent&) {
    if (!upgrading_) ClickBack(resetLayer_->ActiveSelf() ? cancelButton_ : backButton_);
}

void AbilityTreeView::UpdateUI() {
    // Events that arrive while the screen is hidden are dropped here; onShow calls this again and
    // catches up.
    if (!container_->ActiveInHierarchy()) return;
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    cores_->SetText(std::to_string(backend.Inventory.CurrencyCores));
    upgradeScreen_->SetActive(selected_ != nullptr);

    // Has to precede the loop, which takes cell i for ability i.
    FitCells(abilities.size());
    for (size_t i = 0; i < abilities.size(); ++i) {
        const AbilityConfig& config = abilities[i];
        cells_[i]->Init(*config.Asset, backend.Progress.CurrentLevel >= config.Level);
        cells_[i]->MarkSelected(selected_);
        if (config.Asset == selected_) upgradeScreen_->UpdateUI(*config.Asset, config.Level);
    }
    // Comes last because it reads the panel's main button and which of its buttons are active, and
    // the panel's UpdateUI above decides both.
    SetNavigation();
}

// Two cells to a row, and the right column leads on to the panel. Where a cell has no neighbour the focus finds its own
// way, so that a pad still reaches the header and the panel.
void AbilityTreeView::SetNavigation() const {
    // With five cells, cell 1 has cell 0 on its left, the panel on its right and cell 3 below.
    // Cell 4 stands alone in the last row: cell 2 is above it and its other links are empty.
    const size_t n = cells_.size();
    for (size_t i = 0; i < n; ++i) {
        Button& button = *cells_[i]->button;
        button.left = i % 2 == 1 ? cells_[i - 1]->button : nullptr;
        button.right = i % 2 == 1 ? upgradeScreen_->MainButton() : i + 1 < n ? cells_[i + 1]->button : nullptr;
        button.down = i + 2 < n ? cells_[i + 2]->button : nullptr;
        button.up = i > 1 ? cells_[i - 2]->button : nullptr;
    }
    const auto cell = std::ranges::find(cells_, selected_, [](const auto& each) { return each->Ability; });
    // Left from the panel returns to the selected cell, or to the first one if nothing is
    // selected.
    const Ref<Button> selected = cell != cells_.end() ? (*cell)->button : n > 0 ? cells_.front()->button : nullptr;
    Button& buy = *upgradeScreen_->BuyButton;
    Button& use = *upgradeScreen_->UseButton;
    buy.up = use.GetNode().ActiveSelf() ? upgradeScreen_->UseButton : nullptr;
    use.down = buy.GetNode().ActiveSelf() ? upgradeScreen_->BuyButton : nullptr;
    buy.left = use.left = selected;
}

// The cells are kept from one refresh to the next, so that the focus stays where it is.
void AbilityTreeView::FitCells(size_t count) {
    for (; cells_.size() > count; cells_.pop_back()) cells_.back()->GetNode().DestroyNow();
    while (cells_.size() < count) {
        const Ref<AbilityUnlock> cell = cells_.emplace_back(Instantiate(cellTemplate_, *container_));
        // The cell is captured and its Ability read at the click, since a later Init may give the
        // same cell another ability. UpdateUI runs first, so that the panel and the links are up
        // to date when Select moves the focus.
        cell->Listen(cell->button->onClick, [this, cell] {
            selected_ = cell->Ability;
            UpdateUI();
            for (const Ref<AbilityUnlock>& each : cells_) each->Select(selected_);
        });
    }
}

void AbilityTreeView::FocusSelectedCell() const {
    if (!container_->ActiveInHierarchy()) return;
    const auto cell = std::ranges::find(cells_, selected_, [](const auto& each) { return each->Ability; });
    Focus(cell == cells_.end() ? backButton_ : (*cell)->button);
}

void AbilityTreeView::OnBuyButtonClicked(const std::string& guid) {
    // Tests and sets the flag in one step, so a second click is dropped until FinishUpgrade clears
    // it.
    if (std::exchange(upgrading_, true)) return;
    canvasGroup_->interactable = false;

    PlayFabManager& backend = *PlayFabManager::Instance();
    // An ability at level 2 asks for level 3 and is charged the cost of row 3; one not bought asks
    // for level 1. The answer gets this same request back, so that a refusal can reverse exactly
    // these amounts.
    const services::AbilityUpgradeRequest request{guid, AbilityLevel(guid) + 1};
    SetAbilityLevel(guid, request.Level);
    backend.Inventory.CurrencyCores -= UpgradeRow(guid, request.Level).Cost;
    if (request.Level == 1) {
        AnalyticsEventManager::Instance()->SendEvent(AbilityUnlockEvent(guid));
    } else {
        AnalyticsEventManager::Instance()->SendEvent(AbilityLevelUpEvent(guid));
    }
    UpdateUI();
    backend.UpgradeAbility(request, {this, [this, request](bool granted) { OnUpgradeAnswered(request, granted); }});
}

void AbilityTreeView::OnUpgradeAnswered(const services::AbilityUpgradeRequest& request, bool granted) {
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (granted) {
        SoundManager::Instance()->Play("UI_Purchase");
        onUpgraded_.Raise();
    } else {
        // Goes back to the level before the click and refunds the row that was charged. After a
        // refused first purchase the entry stays in the list at level 0, which still reads as not
        // bought.
        SetAbilityLevel(request.Guid, request.Level - 1);
        backend.Inventory.CurrencyCores += UpgradeRow(request.Guid, request.Level).Cost;
        LocalPlayers::Current().UpdateAbilityLevels();
        WarnOfFailure();
    }
    // Both outcomes end here, and FinishUpgrade runs whether or not the inventory could be read;
    // otherwise a failed read would leave the screen locked.
    const auto readInventory = [this] {
        PlayFabManager::Instance()->GetPlayerInventory({this, [this](bool) { FinishUpgrade(); }});
    };
    if (granted) return readInventory();
    // An earlier upgrade may have reached the server while its answer was lost, and then the server refuses this one
    // for a level that it already holds: the screen shows what the server holds.
    backend.GetPlayerProgress({this, [readInventory](bool read) {
                                   // A failed progress read keeps the level restored above, and
                                   // the inventory is read all the same.
                                   if (read) LocalPlayers::Current().UpdateAbilityLevels();
                                   readInventory();
                               }});
}

// Releases what OnBuyButtonClicked locked. OnAbilityChanged is tied to UpdateUI in OnEnable, and
// the focus is set last because the buy button may no longer be available.
void AbilityTreeView::FinishUpgrade() {
    Events::Instance()->FireOnAbilityChanged();
    canvasGroup_->interactable = true;
    upgrading_ = false;
    FocusSelectedCell();
}

void AbilityTreeView::ShowResetLayer() {
    using namespace ScriptLocalization;
    // Abilities that are merely bought give nothing to reset, so the player is warned and the
    // layer stays closed.
    if (std::ranges::none_of(PlayFabManager::Instance()->Progress.AbilityData, IsUpgraded)) {
        return ToastNotificationsManager::Instance()->ShowWarning(ToastNotifications::CannotResetAbilities);
    }
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    const bool onSwitch = Host::Current().GetPlatform() == Platform::Switch;
    // The platform changes just the picture; the amount and the check against CurrencyGold are the
    // same everywhere.
    resetCurrency_->SetSprite(onSwitch ? sprites.GetNCoinSprite() : sprites.GetSingleCoinSprite());
    resetCost_->SetText(fmt::format("{}: {}", Abilities::Cost(), ResetPrice()));
    resetLayer_->SetActive(true);
    Focus(cancelButton_);
}

void AbilityTreeView::OnCancelAbilityReset() {
    resetLayer_->SetActive(false);
    Focus(resetButton_);
}

void AbilityTreeView::OnConfirmAbilityReset() {
    using namespace ScriptLocalization;
    // The layer closes before the price is checked, so it is gone whether the reset is sent or the
    // funds fall short. Gold equal to the price is enough.
    OnCancelAbilityReset();
    if (PlayFabManager::Instance()->Inventory.CurrencyGold >= ResetPrice()) {
        return PlayFabManager::Instance()->ResetAbilities({this, &AbilityTreeView::OnAbilitiesReset});
    }
    InfoBoxManager::Instance()->SetButtonTexts("", "", Shared::OkayText);
    InfoBoxManager::Instance()->ShowGeneric(Shared::ErrorText, InfoBox::InsufficientFundsText);
}

void AbilityTreeView::OnAbilitiesReset(bool success) {
    if (!success) return WarnOfFailure();
    for (services::AbilityData& ability : PlayFabManager::Instance()->Progress.AbilityData) {
        // Levels 0, 1 and 4 become 0, 1 and 1: bought abilities stay bought and the others stay
        // locked.
        if (IsUpgraded(ability)) ability.Level = 1;
    }
    LocalPlayers::Current().UpdateAbilityLevels();
    UpdateUI();
}

}  // namespace fizzwick
