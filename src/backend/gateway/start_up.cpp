// What is loaded between a login and the first screen, and its stand-in without a backend.

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host/host.h"
#include "framework/core/print.h"
#include "framework/framework.h"
#include "frontend/overlays/loading_screen_controller.h"
#include "match/session/local_runtime_player_manager.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_view.h"

namespace fizzwick {
namespace {

constexpr Color kGreen{0, 1, 0, 1};

void ShowReportOverlay(const Ref<Node>& overlay, bool shown) {
    if (!overlay) return;
    overlay->Get<Canvas>()->SetEnabled(shown);
    overlay->SetActive(true);
}

void ShowFirstScreen(bool newUser) {
    if (!newUser || !LayerManager::Instance()->GetLayerEntry(Layer::Customizing)) return ShowLayer(Layer::Main);

    const Ref<CustomizingView> view = GetView<CustomizingView>(Layer::Customizing);
    view->NewlyCreatedFirstShow = true;
    ShowLayer(Layer::Customizing, 0);
    UIManager::Instance()->Switch(GameEnvironment::LockerRoom);
    view->NavigationComponent().PlayAnimToCustomize();
}

}  // namespace

void PlayFabManager::Init(bool newUser) {
    HideLayer(Layer::StartScreen, 0);
    initCor_.Stop();
    initCor_ = StartRoutine(InitCor(newUser));
}

// A request that fails counts as answered, and the sequence goes on with what it has.
Routine PlayFabManager::InitCor(bool newUser) {
    const auto allAnswered = [this] { return RunningRequests == 0; };
    CharacterKnown = false;
    ShowReportOverlay(reportObject_, false);
    SetDefaultValues();
    co_await Until(allAnswered);

    if (PelvaroManager::Instance()->Pelvaro) {
        SetPelvaroName();
        co_await Until(allAnswered);
    }
    CheckIfDev();
    co_await Until(allAnswered);

    CheckQuestInventory();
    co_await Until(allAnswered);

    GetTitleData();
    co_await Until(allAnswered);

    GetPlayerInventory();
    GetPlayerProgress();
    GetProfileData();
    GetPlayerData();
    GetNotificationData();
    GetPlayerTags();
    UpdateNews();
    co_await Until(allAnswered);

    SetSuitabilityForPushNotifications();
    GetSeasonData();
    InitPurchasing();
    co_await Until(allAnswered);

    GetDropTableItems();
    co_await FillLoadingBar();
    FinishStartUp(newUser);
}

Routine PlayFabManager::FillLoadingBar() {
    const auto startRequests = static_cast<float>(std::max(RunningRequests, 1));
    while (RunningRequests > 0) {
        LoadingScreenController::Instance()->SetLoadingBar(1 - static_cast<float>(RunningRequests) / startRequests);
        co_await NextFrame();
    }
}

void PlayFabManager::FinishStartUp(bool newUser) {
    CheckPlayerProgressValidity();
    LoadingScreenController::Instance()->SetLoadingBar(1);
    ShowReportOverlay(reportObject_, true);
    initialized_ = true;
    OnPlayerInitialized.Raise();
    Print::Log("[PLAYFAB] Player initialized.", kGreen);

    PelvaroManager::Instance()->SyncPelvaroScores();
    AnalyticsEventManager::Instance()->SendEvent(
        LoginEvent(Host::Current().PlatformName(), Profile.PlayerNotRegistered()));
    ShowFirstScreen(newUser);
}

void PlayFabManager::InitOffline() {
    IsOfflineMode = true;
    Profile.displayName = "Player";
    InitOfflineTitleData();
    Abilities = {};
    Inventory = {};
    Progress = {};
    Character = CharacterDataManager::LoadCharacter("");
    CharacterKnown = true;
    // After a logout the account's own player is still there.
    LocalRuntimePlayerManager::Instance()->Players.clear();
    LocalRuntimePlayerManager::Instance()->AddPlayer(0);
    HideLayer(Layer::StartScreen, 0);
    OnPlayerInitialized.Raise();
}

}  // namespace fizzwick
