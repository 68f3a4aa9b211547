// What the main menu announces when it opens: new abilities, badges, the terms of use and special offers.

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "backend/screens/terms_of_use_view.h"
#include "engine/host.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/records/consent.h"
#include "framework/sound/sound_manager.h"
#include "frontend/menu/main_view.h"
#include "progression/shop/special_offer_view.h"

namespace fizzwick {
namespace {

constexpr float kTermsDelay = 1;

/// Counts this visit to the menu. An offer is due on the first, and again after the title data's number of visits.
bool CountVisitForOffer() {
    // With a limit of 3, a first visit finds nothing stored, reads 3, is due and stores 0. The
    // next three read 0, 1 and 2, and the one after them reads 3 and is due again. A stored count
    // above a limit that was lowered since is due too.
    constexpr std::string_view kCounter = "SpecialOfferCounter";
    Preferences& preferences = Preferences::Current();
    const int limit = PlayFabManager::Instance()->Data.SpecialOffersData.ReappearingCount;
    const int visits = preferences.GetInt(kCounter, limit);
    preferences.SetInt(kCounter, visits < limit ? visits + 1 : 0);
    return visits >= limit;
}

}  // namespace

// Only counts. CheckInfoBoxState later uses the number to tell which levels are new.
void MainView::OnHadLevelUp() {
    ++numberLevelUps_;
    SoundManager::Instance()->Play("UI_LVLUp");
}

void MainView::HandleInfos() {
    // Comes first because it may add an ability's notification, which the badge calls below should
    // already find.
    CheckInfoBoxState();
    NotificationManager& badges = *NotificationManager::Instance();
    badges.RunLocalNotificationChecks();
    badges.UpdateNotificationStates();
    badges.ManualFallbackChecks();
    badges.SyncNotifications();
}

void MainView::CheckInfoBoxState() {
    const int level = PlayFabManager::Instance()->Progress.CurrentLevel;
    const std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    // Looks for an ability whose level lies among those just gained: at level 7 after two
    // level-ups, that is 6 or 7. With no level-ups the range is empty and nothing matches.
    const auto unlocked = std::ranges::find_if(abilities, [&](const AbilityConfig& ability) {
        return level - numberLevelUps_ < ability.Level && ability.Level <= level;
    });
    // The count is kept here, so levels that unlocked nothing stay in the range of the next call.
    if (unlocked == abilities.end()) return;
    const AbilityDataAsset& ability = *unlocked->Asset;
    InfoBoxManager::Instance()->ShowAbilityUnlocked(Wording::Of(ability.Name.Key()), ability.Icon);
    NotificationManager::Instance()->AddNotificationOfItem(NotificationType::Ability, ability.Guid);
    AnalyticsEventManager::Instance()->SendEvent(AbilityAvailableEvent(ability.Name.Key()));
    numberLevelUps_ = 0;
}

void MainView::ShowPopUps(bool firstShow) {
    const Consent consent = StoredConsent();
    // Without valid consent the terms are all that opens: the visit is not counted and the version
    // is not checked.
    if (consent != Consent::Valid) return TermsOfUseView::Init(consent == Consent::Outdated, kTermsDelay);
    if (PlayFabManager::Instance()->IsOfflineMode) return;
    // The count stands on the left so that it runs on later shows as well. The other way round, &&
    // would skip it.
    const bool offerDue = CountVisitForOffer() && firstShow;
    // The lambda copies offerDue, a local that is gone if the answer arrives after this method has
    // returned.
    const auto showOffer = [offerDue](bool upToDate) {
        if (!upToDate || !offerDue || !PlayFabManager::Instance()->Data.SpecialOffersData.ActiveState) return;
        SpecialOfferView::InitSpecialOffer();
    };
    PlayFabManager::Instance()->CheckVersion({this, showOffer});
}

}  // namespace fizzwick
