#pragma once

#include <string>

#include "backend/integrations/ads/ad_service.h"
#include "framework/core/singleton.h"

namespace fizzwick {

/// Loads the one rewarded video and shows it on request. A screen uses a RewardedAdsButton.
class AdManager : public SceneSingleton<AdManager> {
public:
    void Describe(Fields& fields) override;

    /// Tells whether a show has started. Each one ends in one of the two signals.
    bool ShowAd();

    Signal<AdCompletion> OnAdShowDone;
    Signal<> OnAdShowFailed;

private:
    void OnStart() override;
    void ListenToLoading();
    void ListenToShows();

    Ref<AdService> service_;
    std::string gameId_;
    bool triggered_ = false;
    bool adLoaded_ = false;
};

}  // namespace fizzwick
