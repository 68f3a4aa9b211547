/*
 * Shows the XP and SP boosts with their remaining time or an ad that earns one, and retires boosts
 * that have run out. The state is the inventory in PlayFabManager: events and Update lead to
 * UpdateView, which reads it afresh and redraws both panels. A finished ad calls a Validate
 * function, which reports the ad and asks the backend for the boost; the panel changes only at the
 * next UpdateView.
 */
#include "progression/season/boosts_component.h"

#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/util/epoch.h"

namespace fizzwick {
namespace {

constexpr float kNoticeSeconds = 3;

/// Of the running boost with that id that ends first.
std::optional<int> SecondsLeft(std::string_view boostId) {
    for (const auto& [expiry, itemId] : PlayFabManager::Instance()->Inventory.Boosts) {
        // The first match ends first only while Boosts is walked in order of expiry. The result
        // can be 0 or less for a boost that has run out but is not removed yet, and Show still
        // counts it as running.
        if (itemId == boostId) return static_cast<int>(expiry - Epoch::Current());
    }
    return std::nullopt;
}

void ReportWatchedAd(const std::string& boostType) {
    LogInfo("Boosts, Validate Temporary {} Boost", boostType);
    AnalyticsEventManager::Instance()->SendEvent(WatchedBoostAdEvent(boostType));
}

}  // namespace

void BoostsComponent::BoostPanel::Describe(Fields& fields) {
    fields.Required("watchAdToGetButton", watchAdToGetButton);
    fields.Required("comeBackInLayer", comeBackInLayer);
    fields.Required("timerText", timerText);
    fields.Required("info", info);
    fields.Optional("adMinuteText", adMinuteText);
}

void BoostsComponent::BoostPanel::Show(const BoostIds& ids) const {
    const std::optional<int> bought = SecondsLeft(ids.bought);
    const std::optional<int> fromAd = SecondsLeft(ids.fromAd);
    const bool running = bought || fromAd;
    // The ad's cooldown is looked up like a boost, for example "XP_Boost_02_Ad_Timer". While only
    // the cooldown is left, nothing is running or offered, and every element switched below is
    // hidden.
    const bool offered = !running && !SecondsLeft(fmt::format("{}_Ad_Timer", ids.fromAd));

    watchAdToGetButton->SetActive(offered);
    comeBackInLayer->SetActive(running);
    info->SetActive(running || offered);
    if (adMinuteText) adMinuteText->SetActive(!bought && (fromAd || offered));
    // When both run, the bought boost's time is the one shown.
    if (bought) {
        timerText->SetText(Epoch::SecondsToDayHour(*bought));
    } else if (fromAd) {
        timerText->SetText(Epoch::SecondsToMinuteSecond(*fromAd));
    }
}

void BoostsComponent::Describe(Fields& fields) {
    fields.Required("boostsLayer", boostsLayer_);
    fields.Required("xpBoost", xpBoost_);
    fields.Required("spBoost", spBoost_);
}

// Nothing is drawn here; the first drawing waits for one of the two events or for Update.
void BoostsComponent::OnEnable() {
    Listen(Events::Instance()->OnInventoryUpdate, &BoostsComponent::UpdateView);
    Listen(Events::Instance()->OnSeasonDataUpdated, &BoostsComponent::UpdateView);
    Listen(xpBoost_.watchAdToGetButton->OnFinishWatching, ValidateXPBoost);
    Listen(spBoost_.watchAdToGetButton->OnFinishWatching, ValidateSPBoost);
}

void BoostsComponent::Update() {
    PlayerInventory& inventory = PlayFabManager::Instance()->Inventory;
    if (inventory.ClosestExpirationTimestamp == 0) return;
    const bool expired = Epoch::Current() >= inventory.ClosestExpirationTimestamp;
    if (expired) {
        // The timestamp picks the boost to remove, so it may move on to the next expiry only
        // afterwards.
        inventory.RemoveBoostByClosestTimestamp();
        inventory.SetClosestExpirationTimestamp();
    }
    // An expiry is drawn even out of sight: after the last one, nothing would draw the panel again.
    if (expired || boostsLayer_->ActiveInHierarchy()) UpdateView();
}

void BoostsComponent::UpdateView() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const bool available = !backend.IsOfflineMode && backend.Data.ModuleActiveStateData.BoostAdsActive;
    boostsLayer_->SetActive(available);
    if (!available) return;
    NoteXpMultiplier(backend.Inventory.GetXPBoostMultiplier());
    xpBoost_.Show({.bought = "XP_Boost_01", .fromAd = "XP_Boost_02"});
    spBoost_.Show({.bought = "SP_Boost_03", .fromAd = "SP_Boost_02"});
}

void BoostsComponent::NoteXpMultiplier(int multiplier) {
    // The new value is stored before the event fires, so a listener that leads back here finds no
    // change. From 0 to 1 fires the event without the notice, 1 to 2 adds the notice, and 2 to 1
    // fires the event alone.
    const int before = std::exchange(currentXpBoostMultiplier_, multiplier);
    if (multiplier == before) return;
    Events::Instance()->FireOnBoostStatusChanged();
    if (before != 0 && before < multiplier) ShowLayer(Layer::DoubleXPowned);
}

void BoostsComponent::ValidateXPBoost() {
    ReportWatchedAd("XP");
    PlayFabManager::Instance()->GrantTemporaryXpBoost();
}

void BoostsComponent::ValidateSPBoost() {
    ReportWatchedAd("SP");
    PlayFabManager::Instance()->GrantTemporarySpBoost();
}

void DoubleXpOwnedView::onShow() {
    LogInfo("Double XP Layer activate");
    After(kNoticeSeconds, [] {
        LogInfo("Double XP Layer deactivate");
        HideLayer(Layer::DoubleXPowned);
    });
}

}  // namespace fizzwick
