#include "backend/install.h"

#include "backend/integrations/ads/ad_manager.h"
#include "backend/integrations/ads/house_ads.h"
#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/integrations/platforms/sign_in_with_apple.h"
#include "backend/play_fab_manager.h"
#include "backend/screens/start_screen_view.h"
#include "backend/screens/terms_of_use_view.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void InstallBackend(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<PlayFabManager, SignInWithApple, AnalyticsEventManager, PelvaroManager>();
    components.Add<AdManager, HouseAds, RewardedAdsButton>();
    components.Add<StartScreenView, TermsOfUseView>();
}

}  // namespace fizzwick
