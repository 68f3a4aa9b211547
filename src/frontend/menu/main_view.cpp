/*
 * Runs the main menu: it listens to the backend, to game events and to its buttons, and shows or
 * hides what the player can use. onShow sets the menu up on each visit, and Refresh redraws what
 * depends on the connection, the active modules and the player's progress whenever the backend
 * reports news. Several of these calls can arrive while another layer is shown, or offline, so the
 * methods test for that themselves. menuMusic_ holds the wait between the jingle after a match and
 * the menu loop.
 */
#include "frontend/menu/main_view.h"

#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/animation.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"
#include "framework/localization/game_mode_terms.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/addressable_manager.h"
#include "framework/widgets/small_components.h"
#include "frontend/menu/local_multi_player_component.h"
#include "multiplayer/social/party/play_selection_button.h"
#include "progression/abilities/main_view_ability_selection.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_view.h"
#include "tournaments/kit/tournament_info.h"

namespace fizzwick {
namespace {

constexpr std::string_view kMenuLoop = "Loadout_Groove_02_NX07";
constexpr std::string_view kAfterMatchJingle = "Loadout_Groove_WinscreenJingle_NX02";

// A function of its own because it is called directly at the start and also handed to After as the
// step that follows the jingle.
void PlayMenuLoop() {
    SoundManager::Instance()->Play(kMenuLoop, SoundManager::SoundType::Music, true);
}

bool IsOnline() {
    return !PlayFabManager::Instance()->IsOfflineMode;
}

// For references that Describe declares optional and that may therefore be empty.
template <class T>
void SetActiveIfAny(const Ref<T>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The code below uses the required fields without a test, and tests the optional ones or loops
// over them. Making a required field optional means adding a test wherever it is used.
void MainView::Describe(Fields& fields) {
    fields.Required("PlaySelectionButton", playSelectionButton_);
    fields.Optional("ModeSelect", modeSelect_);
    fields.Required("modeButton", modeButton_);
    fields.Required("modeButtonSubline", modeButtonSubline_);
    fields.Required("lootbox", lootbox_);
    fields.Optional("lootboxCount", lootboxCount_);
    fields.Required("mainViewAbilitySelection", mainViewAbilitySelection_);
    fields.Optional("lootboxEnv", lootboxEnv_);
    fields.Optional("rewardedAdsLootbox", rewardedAdsLootbox_);
    fields.Required("friendListButton", friendListButton_);
    fields.Optional("inviteButtons", inviteButtons_);
    fields.Required("shopButton", shopButton_);
    fields.Required("rankingButton", rankingButton_);
    fields.Required("registerButton", registerButton_);
    fields.Optional("onlineOnly", onlineOnly_);
    fields.Required("tournamentModeButton", tournamentModeButton_);
    fields.Required("tournamentLockImage", tournamentLockImage_);
    fields.Required("tournamentNextInfo", tournamentNextInfo_);
    fields.Required("loadingIndicator", loadingIndicator_);
    fields.Required("currencyGroup", currencyGroup_);
    fields.Required("levelText", levelText_);
    fields.Required("levelNumber", levelNumber_);
    fields.Required("levelBar", levelBar_);
    fields.Required("playerNameText", playerNameText_);
    fields.Optional("uiCamAnimator", uiCamAnimator_);
    fields.Optional("uiCamAnimatorState", uiCamAnimatorState_);
    // Makes the method available by name, so it can also run apart from onShow.
    fields.Action("SetUpQuestUI", &MainView::SetUpQuestUI);
}

void MainView::OnEnable() {
    PlayFabManager& backend = *PlayFabManager::Instance();
    Listen(backend.OnPlayerInitialized, &MainView::Refresh);
    Listen(backend.OnPlayerInitialized, [] { Config::Instance()->SetDefaultGameMode(false); });
    Listen(backend.OnPlayerProgressUpdated, &MainView::Refresh);
    Listen(backend.OnDisplayNameUpdated, &MainView::ShowPlayer);

    Events& events = *Events::Instance();
    Listen(events.OnInventoryUpdate, &MainView::OnInventoryUpdate);
    Listen(events.OnMatchGameStarted, [this] {
        joinedSetupRoom_ = false;
        // Ends the wait for the menu loop, which would otherwise start in the middle of a match
        // that begins during the jingle.
        menuMusic_.Stop();
    });
    Listen(events.OnMatchGameDestroyed, &MainView::OnMatchGameDestroyed);
    Listen(events.OnJoinedSetupRoom, [this] { joinedSetupRoom_ = true; });
    Listen(events.OnLeftSetupRoom, [this] { joinedSetupRoom_ = false; });
    Listen(events.OnJoinedPhotonLobby, &MainView::OnJoinedPhotonLobby);
    Listen(events.OnHadLevelUp, &MainView::OnHadLevelUp);
    Listen(events.OnModeSelected, &MainView::OnModeSelected);
    Listen(events.OnSelectedRankedMode, &MainView::OnRankedModeSelected);
    ListenToButtons();
}

void MainView::ListenToButtons() {
    Listen(playSelectionButton_->OnButtonClicked, &MainView::OnBattleButton);
    Listen(modeButton_->onClick, &MainView::OnModeButtonClicked);
    if (modeSelect_) Listen(modeSelect_->onClick, &MainView::OnModeSelectButtonClicked);
    Listen(shopButton_->onClick, &MainView::ShopButtonBehaviour);
    Listen(friendListButton_->onClick, &MainView::FriendListButtonBehaviour);
    // The invite buttons lead to the same place as the friend list button, including its offer to
    // register.
    for (const Ref<Button>& invite : inviteButtons_) Listen(invite->onClick, &MainView::FriendListButtonBehaviour);
    Listen(tournamentModeButton_->onClick, &MainView::OnTournamentButtonClicked);
    // A finished ad leads to the same screen as a click on the loot box.
    if (rewardedAdsLootbox_) Listen(rewardedAdsLootbox_->OnFinishWatching, &MainView::OnLootboxClicked);
}

LocalMultiPlayerComponent& MainView::GetLocalMultiPlayerComponent() const {
    // Used unchecked, so the component has to be on the same node as this view.
    return *Get<LocalMultiPlayerComponent>();
}

void MainView::OnStart() {
    PlayMenuLoop();
}

// Plays the jingle and queues the menu loop for the moment it ends: after a clip of 6 seconds, the
// loop starts 6 seconds later. If there is no sound manager, source or clip, no loop is queued.
void MainView::OnMatchGameDestroyed() {
    const Ref<SoundManager> sound = SoundManager::Existing();
    const Ref<AudioSource> jingle = sound ? sound->Play(kAfterMatchJingle, SoundManager::SoundType::Music) : nullptr;
    // The earlier wait is stopped before it is replaced, so two matches ending in quick succession
    // do not start the loop twice.
    menuMusic_.Stop();
    if (jingle && jingle->clip) menuMusic_ = After(jingle->clip.Length(), PlayMenuLoop);
}

// Shows first what is known already and lets the backend's answers correct it later. firstShow_ is
// read in several places on the way and is cleared only after the last of them.
void MainView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenMainMenuEvent());
    PlayFabManager& backend = *PlayFabManager::Instance();
    UIManager& ui = *UIManager::Instance();
    if (firstShow_ && ui.ActiveEnvironment != GameEnvironment::PlayerMenu) ui.Switch(GameEnvironment::PlayerMenu);
    if (!firstShow_ && IsOnline()) backend.GetModuleActiveStateData();
    SetModeButtonSubline();
    // Clears what the last visit left. Online, Refresh then puts back the last known count, and
    // the answer to the request below replaces it; offline the box stays hidden.
    DisplayLootBox(0);
    if (IsOnline()) backend.GetNumberLootBoxesInInventory({this, &MainView::DisplayLootBox});
    Refresh();
    // Enabling it takes away the players' ready marks and seats or unseats pads that changed in
    // the meantime.
    GetLocalMultiPlayerComponent().SetEnabled(true);
    GetView<CustomizingView>(Layer::Customizing)->ApplyBodyColorToPodium();
    SetUpQuestUI();
    mainViewAbilitySelection_->Init();
    HandleInfos();
    ShowPopUps(firstShow_);
    SetUpTournament();
    // Not earlier, since ShowPopUps above still has to learn whether this is the first visit.
    firstShow_ = false;
    AddressableManager::Instance()->UnloadUnusedAssetsIfNeeded();
}

void MainView::onHide() {
    HideLayer(Layer::Quests, 0);
    SetActiveIfAny(lootboxEnv_, false);
    if (const auto controller = lootbox_->Get<CustomizingButtonController>()) controller->Deselect();
    // The pads keep their seats; they only stop being polled, and the main device is released.
    GetLocalMultiPlayerComponent().SetEnabled(false);
}

// Can be called at any time and works everything out from the current state. A module's button
// needs both the connection and the module: with RankingActive set but the game offline, the
// ranking button is hidden.
void MainView::Refresh() {
    const bool online = IsOnline();
    if (!online) {
        HideLayer(Layer::Quests);
        DisplayLootBox(0);
        modeButton_->SetInteractable(false);
        if (modeSelect_) modeSelect_->SetInteractable(false);
    }
    CanvasGroupExtension::SetShown(*currencyGroup_, online);
    // Does nothing offline, so the 0 set above stands.
    OnInventoryUpdate();

    const services::ModuleActiveStateData& modules = PlayFabManager::Instance()->Data.ModuleActiveStateData;
    rankingButton_->SetActive(online && modules.RankingActive);
    friendListButton_->SetActive(online && modules.FriendListActive);
    shopButton_->SetActive(online && modules.ShopActive);
    tournamentModeButton_->SetActive(online && modules.TournamentActive);
    for (const Ref<Node>& entry : onlineOnly_) entry->SetActive(online);
    ShowPlayer();
}

void MainView::ShowPlayer() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const services::PlayerProgress& progress = backend.Progress;
    // The level is captured by value, so the function can be called after this method, and its
    // reference to the progress, are gone.
    levelText_->Compose([level = progress.CurrentLevel] {
        return fmt::format("{}  {}", ScriptLocalization::Shared::LevelText(), level);
    });
    levelNumber_->SetText(std::to_string(progress.CurrentLevel));
    // The share of the XP needed for the next level: 150 of 200 gives 0.75, and 250 of 200 is held
    // at 1. The lower bound of 1 avoids a division by zero when no next level is set.
    levelBar_->value =
        Clamp01(static_cast<float>(progress.TotalXP) / static_cast<float>(std::max(progress.NextLevelXP, 1)));
    playerNameText_->SetText(backend.Profile.DisplayName());
    registerButton_->SetActive(IsOnline() && backend.Profile.PlayerNotRegistered());
}

// Without a mode, or with one that has no term, the previous subline stays.
void MainView::SetModeButtonSubline() {
    const std::optional<GameMode> mode = Config::Instance()->CurrentGameMode();
    if (!mode) return;
    const std::string_view term = GameModeTerm(*mode);
    if (term.empty()) return LogError("[MainView] Unhandled GameMode: {}", EnumName(*mode));
    modeButtonSubline_->SetTerm(term);
}

void MainView::OnInventoryUpdate() {
    // Offline the stored count is ignored, so that it cannot bring back a box that Refresh has
    // hidden.
    if (IsOnline()) DisplayLootBox(PlayFabManager::Instance()->Inventory.LootBoxCount);
}

void MainView::DisplayLootBox(int count) {
    // The count can arrive after the player has moved on. An answer of 3 that comes while the shop
    // is open must not put the box into the scene there; onShow asks again on the next visit.
    const bool shown = count > 0 && IsShown(Layer::Main);
    lootbox_->SetActive(shown);
    SetActiveIfAny(lootboxEnv_, shown);
    if (lootboxCount_ && shown) lootboxCount_->SetText(std::to_string(count));
}

void MainView::OnLootboxClicked() {
    ShowLayer(Layer::LootView, 0);
    HideLayer(Layer::Main, 0);
}

void MainView::ShopButtonBehaviour() {
    if (!IsOnline()) return;
    // All three layers get the same value, so that the shop comes and the main menu and quests go
    // together.
    constexpr float kBehindTheBlend = 0.5f;
    ShowLayer(Layer::Shop, kBehindTheBlend);
    HideLayer(Layer::Main, kBehindTheBlend);
    HideLayer(Layer::Quests, kBehindTheBlend);
    UIManager::Instance()->DoBlende();
}

void MainView::FriendListButtonBehaviour() {
    // Three outcomes: offline nothing happens, a registered player gets the friend list, and
    // anyone else is offered registration, which opens only if they accept.
    if (!IsOnline()) return;
    if (!PlayFabManager::Instance()->Profile.PlayerNotRegistered()) return ShowLayer(Layer::FriendList);
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.ShowGeneric(ScriptLocalization::InfoBox::RegisterToUseFriendListHeadline,
                    ScriptLocalization::InfoBox::RegisterToUseFriendList, {this, [] { ShowLayer(Layer::Register); }},
                    InfoBoxManager::JustClose());
    box.SetButtonTexts(Shared::RegisterNowText, Shared::MaybeLaterText, "");
}

void MainView::SetUpQuestUI() {
    // Whatever is still queued for the quests is dropped first, so that a late hide cannot undo
    // the show below.
    UIManager::Instance()->CancelQueued(Layer::Quests);
    if (IsOnline() && PlayFabManager::Instance()->Data.ModuleActiveStateData.QuestsActive) ShowLayer(Layer::Quests, 0);
}

void MainView::TrySetDefaultSelection(const Ref<Node>& control) {
    // Passes the control on as it is, without testing whether it is empty.
    Focus(control);
}

}  // namespace fizzwick
