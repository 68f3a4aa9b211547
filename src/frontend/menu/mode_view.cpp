/*
 * Lets the player choose a mode, set up a custom match or join one by tag. A click on a mode
 * stores its status and a random configuration, has the RoomManager update, and then announces the
 * choice through Events. Ranked is merely announced, and custom set-up is handed to MainView,
 * which may refuse it. Joining happens in a layer on top of the page, which is reset on each show
 * and each close. Which modes are offered follows the backend's module switches, read on each show
 * while online.
 */
#include "frontend/menu/mode_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/ui.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/widgets/highlighted_button.h"
#include "frontend/menu/main_view.h"
#include "multiplayer/rooms/next_match.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

namespace Toasts = ScriptLocalization::ToastNotifications;

// Indexed by the tier that the points reach, so the order matters. The names are also the last
// part of translation terms.
constexpr std::array kRankNames = {"Unranked", "Bronze", "Silver", "Gold"};

}  // namespace

void ModeView::Describe(Fields& fields) {
    fields.Required("backButton", backButton_);
    fields.Required("scrollView", scrollView_);
    fields.Required("modeButtons", modeButtons_);
    fields.Required("brawlModeSelector", brawlModeSelector_);
    fields.Required("rumbleModeSelector", rumbleModeSelector_);
    fields.Required("customModeSelector", customModeSelector_);
    fields.Required("battleRoyalModeSelector", battleRoyalModeSelector_);
    fields.Required("rankedModeSelector", rankedModeSelector_);
    fields.Required("rankedButtonSubline", rankedButtonSubline_);
    fields.Required("customSetupButton", customSetupButton_);
    fields.Required("customJoinButton", customJoinButton_);
    fields.Required("joinLayer", joinLayer_);
    fields.Required("tagInputField", tagInputField_);
    fields.Required("confirmButton", confirmButton_);
    fields.Required("closeButton", closeButton_);
    fields.Required("errorMessage", errorMessage_);
}

void ModeView::OnEnable() {
    Listen(customJoinButton_->onClick, &ModeView::OnCustomJoinClicked);
    Listen(customSetupButton_->onClick, &ModeView::OnCustomSetupClicked);
    Listen(confirmButton_->onClick, &ModeView::OnConfirmClicked);
    Listen(closeButton_->onClick, &ModeView::OnCloseClicked);
    // Enter goes through the button's click and so takes the same path as the mouse.
    Listen(tagInputField_->onSubmit, [this] { confirmButton_->Click(); });
    for (const Ref<ModeButton>& button : modeButtons_) Listen(button->OnButtonClicked, &ModeView::OnModeButtonClicked);
}

void ModeView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenModeSelectionEvent());
    ResetJoinLayer();
    PlayFabManager& backend = *PlayFabManager::Instance();
    // Offline there is no rank to ask for, and the selectors keep the state they have.
    if (backend.IsOfflineMode) return;
    // The answer comes through ShowRank, which fills the subline.
    backend.GetRankingPosition({this, &ModeView::ShowRank});
    const services::ModuleActiveStateData& modules = backend.Data.ModuleActiveStateData;
    brawlModeSelector_->SetActive(modules.BrawlModeActive);
    rumbleModeSelector_->SetActive(modules.RumbleModeActive);
    customModeSelector_->SetActive(modules.CustomModeActive);
    rankedModeSelector_->SetActive(modules.RankedModeActive);
    battleRoyalModeSelector_->SetActive(modules.BattleRoyalModeActive);
    scrollView_->ScrollTo(Vec2(0));
}

void ModeView::onHide() {
    scrollView_->ScrollTo(Vec2(0));
    StopAllRoutines();
}

void ModeView::OnCancel(UiEvent&) {
    // Cancel closes the join layer first if it is open, and leaves the page only at the next
    // press.
    ClickBack(joinLayer_->ActiveSelf() ? closeButton_ : backButton_);
}

void ModeView::ShowRank(int position, int points) {
    const int rank = PlayFabManager::Instance()->Data.RankingPointsRewards.TierOf(points);
    // A read that failed has no place to show: "#0" would be a place that nobody holds.
    if (position < 0 || rank >= std::ssize(kRankNames)) return;
    // Positions count from 0: tier 2 at position 4 reads as the translation of
    // "Menu/Ranking/Ranks/Silver" followed by "#5".
    rankedButtonSubline_->Compose([term = fmt::format("Menu/Ranking/Ranks/{}", kRankNames[rank]), position] {
        return fmt::format("{} #{}", Translate(term), position + 1);
    });
}

void ModeView::ToggleInteractableState(const Ref<ModeButton>& button) {
    // A lone player's button is left alone, and a null button is accepted.
    if (FriendInviteHandler::PlayerIsAlone()) return;
    if (button && Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked) button->SetInteractable(false);
}

void ModeView::OnModeButtonClicked(GameMode gameMode) {
    Events& events = *Events::Instance();
    // No status or configuration is set for Ranked here. MainView::EnterRanked does that once
    // MayPlayRanked has agreed, so a refusal leaves the former mode in place.
    if (gameMode == GameMode::Ranked) {
        HideLayer(Layer::Mode, 0);
        return events.FireOnSelectedRankedMode();
    }
    // Refused before anything has changed, so the page stays open for another choice.
    if (gameMode == GameMode::BattleRoyale && MainView::HasLocalGroup()) {
        return ToastNotificationsManager::Instance()->ShowWarning(Toasts::NotAvailableInLocalMultiplayer);
    }
    GameModeManager::Instance()->SetShouldRememberQuickplayState(false);
    Config& config = *Config::Instance();
    // A mode without a configuration entry keeps the former gameplay status.
    if (const ModeConfig* mode = config.GetModeConfig(gameMode)) events.SetGameplayStatus(mode->GameplayStatus);
    LogInfo("Clicked on GameMode: {}", EnumName(gameMode));
    HideLayer(Layer::Mode, 0);
    config.SetRandomRuntimeConfig(gameMode);
    RoomManager::Instance()->UpdateRuntimeConfig();
    // Fired last, so that listeners find the status and the configuration of the new mode.
    events.FireOnModeSelected();
}

void ModeView::OnCustomSetupClicked() {
    // The page closes only if the set-up did open. With a local player not ready it stays, under
    // MainView's toast.
    if (GetView<MainView>(Layer::Main)->OpenCustomSetup(kDefaultDelay)) HideLayer(Layer::Mode);
}

void ModeView::OnCustomJoinClicked() {
    if (MainView::HasLocalGroup()) return ToastNotificationsManager::Instance()->ShowInfo(Toasts::InGroupWarning);
    joinLayer_->SetActive(true);
    Focus(closeButton_);
}

void ModeView::OnConfirmClicked() {
    // A blank typed or pasted around the tag is no part of it.
    const std::string tag = ToUpper(Trim(tagInputField_->Text()));
    // " ab12 " is looked up as "AB12". An unknown tag shows the message and keeps the text, so
    // that the player can correct it.
    if (!RoomManager::Instance()->IsCustomRoomAvailable(tag)) return errorMessage_->SetActive(true);
    Events::Instance()->FireOnWillJoinCustomRoom(tag);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
    HideLayer(Layer::Mode, 0);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Lobby, 0);
}

void ModeView::OnCloseClicked() {
    ResetJoinLayer();
    // Puts the focus back on the button that had opened the layer.
    Focus(customJoinButton_);
}

// Run on show and on close, so that neither an old tag nor its error message meets the player the
// next time.
void ModeView::ResetJoinLayer() {
    joinLayer_->SetActive(false);
    errorMessage_->SetActive(false);
    tagInputField_->SetText("");
}

}  // namespace fizzwick
