/*
 * Takes one rewarded video from initialization to its end through an AdService. Completed
 * initialization requests the load, a finished load permits ShowAd, and the end of a show, good or
 * bad, permits the next one. Two flags carry this state between the service's signals and ShowAd.
 */
#include "backend/integrations/ads/ad_manager.h"

#include "base/enum_names.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"

namespace fizzwick {
namespace {

constexpr std::string_view kPlacement = "rewardedVideo";

void LogFailure(std::string_view what, const AdError& failure) {
    LogError("[AdManager] {}. Error: {}. Message: {}", what, failure.error, failure.message);
}

}  // namespace

void AdManager::Describe(Fields& fields) {
    fields.Required("service", service_);
    fields.Required("gameId", gameId_);
}

void AdManager::OnStart() {
    // Listening comes first, so that no answer to Initialize can be missed.
    ListenToLoading();
    ListenToShows();
    service_->SetMetadata("privacy", "mode", "mixed");
    service_->SetMetadata("user", "nonbehavioral", "true");
    service_->Initialize(gameId_, false);
}

void AdManager::ListenToLoading() {
    Listen(service_->OnInitializationComplete, [this] { service_->Load(kPlacement); });
    Listen(service_->OnInitializationFailed, [](const AdError& error) { LogFailure("Initialization failed", error); });
    // Once set, the flag stays set: another placement cannot clear it, and a show does not use it
    // up.
    Listen(service_->OnAdLoaded, [this](std::string_view placement) { adLoaded_ |= placement == kPlacement; });
    Listen(service_->OnFailedToLoad, [](const AdError& error) { LogFailure("Ads failed to load", error); });
}

void AdManager::ListenToShows() {
    Listen(service_->OnShowStart, [] { LogInfo("[AdManager] Start showing ad."); });
    Listen(service_->OnShowClick, [] { LogInfo("[AdManager] Player clicked on the ad."); });
    Listen(service_->OnShowComplete, [this](AdCompletion state) {
        // Cleared before the signal, so a listener may ask for the next ad at once.
        triggered_ = false;
        OnAdShowDone.Raise(state);
        LogInfo("[AdManager] Ad finished with result: {}", EnumName(state));
    });
    Listen(service_->OnShowFailure, [this](const AdError& error) {
        triggered_ = false;
        OnAdShowFailed.Raise();
        LogFailure("Ads failed to show", error);
    });
}

bool AdManager::ShowAd() {
    if (triggered_) return false;
    if (!adLoaded_) {
        ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::AdNotReady());
        return false;
    }
    // Set before Show, because an end reported from within that call would otherwise be
    // overwritten and block every later ad.
    triggered_ = true;
    service_->Show(kPlacement);
    return true;
}

}  // namespace fizzwick
