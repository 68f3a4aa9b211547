#include "backend/integrations/ads/rewarded_ads_button.h"

#include "backend/integrations/ads/ad_manager.h"
#include "engine/ui.h"

namespace fizzwick {

Ref<Button> RewardedAdsButton::GetButton() const {
    return Get<Button>();
}

void RewardedAdsButton::OnStart() {
    if (const Ref<Button> button = GetButton()) Listen(button->onClick, &RewardedAdsButton::ShowAd);
    Listen(AdManager::Instance()->OnAdShowDone, &RewardedAdsButton::OnAdShowDone);
    // A button whose ad failed to show stops waiting: it would otherwise be rewarded for the next ad of another one.
    Listen(AdManager::Instance()->OnAdShowFailed, [this] { startedAd_ = false; });
}

void RewardedAdsButton::ShowAd() {
    if (AdManager::Instance()->ShowAd()) startedAd_ = true;
}

void RewardedAdsButton::OnAdShowDone(AdCompletion state) {
    if (std::exchange(startedAd_, false) && state == AdCompletion::Completed) OnFinishWatching.Raise();
}

}  // namespace fizzwick
