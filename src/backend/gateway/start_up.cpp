// What is loaded between a login and the first screen, and its stand-in without a backend.

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/core/print.h"
#include "framework/framework.h"
#include "framework/records/local_players.h"

namespace fizzwick {
namespace {

constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

void PlayFabManager::Init(bool newUser) {
    OnStartUpBegun.Raise(true);
    initCor_.Stop();
    initCor_ = StartRoutine(InitCor(newUser));
}

// A request that the server refuses counts as answered, and the sequence goes on with what it has. A step that could
// not reach the server is tried again, and after the last try the player is back on the start screen, where the records
// of the account are not saved over with defaults.
Routine PlayFabManager::InitCor(bool newUser) {
    CharacterKnown = false;
    const std::function<void()> steps[] = {
        [this] { SetDefaultValues(); },
        [this] {
            if (PelvaroManager::Instance()->Pelvaro) SetPelvaroName();
        },
        [this] { CheckIfDev(); },
        [this] { CheckQuestInventory(); },
        [this] { GetTitleData(); },
        [this] {
            GetPlayerInventory();
            GetPlayerProgress();
            GetProfileData();
            GetPlayerData();
            GetNotificationData();
            GetPlayerTags();
            UpdateNews();
        },
        [this] {
            SetSuitabilityForPushNotifications();
            GetSeasonData();
            InitPurchasing();
        },
    };
    for (const std::function<void()>& step : steps) {
        co_await LoadUntilReached(step);
        if (!loaded_) co_return GiveUpStartUp();
    }
    co_await LoadUntilReached([this] {
        GetDropTableItems();
        StartRoutine(FillLoadingBar());
    });
    if (!loaded_) co_return GiveUpStartUp();
    FinishStartUp(newUser);
}

Routine PlayFabManager::LoadUntilReached(std::function<void()> step) {
    constexpr int kTries = 3;
    constexpr float kSecondsBetweenTries = 2;
    const auto allAnswered = [this] { return runningRequests_ == 0; };
    loaded_ = false;
    for (int tried = 1; tried <= kTries; ++tried) {
        if (tried > 1) co_await Seconds(kSecondsBetweenTries);
        const int outagesBefore = outages_;
        step();
        co_await Until(allAnswered);
        loaded_ = outages_ == outagesBefore;
        if (loaded_) co_return;
    }
}

void PlayFabManager::GiveUpStartUp() {
    OnSignInFailed.Raise(true);
}

Routine PlayFabManager::FillLoadingBar() {
    const auto startRequests = static_cast<float>(std::max(runningRequests_, 1));
    while (runningRequests_ > 0) {
        OnStartUpProgress.Raise(1 - static_cast<float>(runningRequests_) / startRequests);
        co_await NextFrame();
    }
}

void PlayFabManager::FinishStartUp(bool newUser) {
    CheckPlayerProgressValidity();
    OnStartUpLoaded.Raise();
    initialized_ = true;
    OnPlayerInitialized.Raise();
    Print::Log("[PLAYFAB] Player initialized.", kGreen);

    PelvaroManager::Instance()->SyncPelvaroScores();
    AnalyticsEventManager::Instance()->SendEvent(
        LoginEvent(Host::Current().PlatformName(), Profile.PlayerNotRegistered()));
    OnFirstScreen.Raise(newUser);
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
    // After a logout the account's player is still there; offline it is the device's own.
    if (LocalPlayers* players = LocalPlayers::Find()) {
        players->Players.erase(0);
        players->AddPlayer(0);
    }
    OnStartUpBegun.Raise(false);
    OnPlayerInitialized.Raise();
}

}  // namespace fizzwick
