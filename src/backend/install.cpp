/*
 * Adds the component types of the backend to the app's registry, grouped by area: gateway, ads,
 * notifications, account screens and platforms. The account setup is handed to
 * ProvideGatewayAccount, which gets the whole app instead of the registry. A new component needs
 * its header included here and its type named in one of the lists.
 */
#include "backend/install.h"

#include "backend/gateway/gateway_account.h"
#include "backend/integrations/ads/ad_manager.h"
#include "backend/integrations/ads/house_ads.h"
#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/lighting/game_sense_manager.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/integrations/platforms/placeholders.h"
#include "backend/integrations/platforms/sign_in_with_apple.h"
#include "backend/integrations/platforms/tilt_five.h"
#include "backend/notifications/notification_badges.h"
#include "backend/play_fab_manager.h"
#include "backend/player_initialized_trigger.h"
#include "backend/screens/account_forms.h"
#include "backend/screens/gateway_presenter.h"
#include "backend/screens/password_reset.h"
#include "backend/screens/settings_account_view.h"
#include "backend/screens/start_screen_view.h"
#include "backend/screens/terms_of_use_view.h"
#include "engine/scene.h"

namespace fizzwick {

void InstallBackend(App& app) {
    ComponentRegistry& components = app.Components();
    // PlayFabManager reaches for the instances of PelvaroManager and AnalyticsEventManager during
    // start-up without checking for null, so the three belong together.
    components.Add<PlayFabManager, SignInWithApple, AnalyticsEventManager, PelvaroManager>();
    ProvideGatewayAccount(app);
    // AdManager knows only the AdService interface, which its required field "service" must
    // supply. HouseAds is the implementation registered here for that field.
    components.Add<AdManager, HouseAds, RewardedAdsButton>();
    components.Add<GameSenseManager, GameSenseEventHandler, PlayerInitializedTrigger>();
    // Finishing a purchase in the gateway also relies on NotificationManager, which it tells of
    // each part or color that was granted.
    components.Add<NotificationManager, NotificationParent, BodyPartNotificationParent, NotificationItem>();
    components.Add<StartScreenView, TermsOfUseView, LoginView, RegisterView, PasswordResetView, PasswordResetForm,
                   UsernamePopUpView, SettingsAccountView, GatewayPresenter>();
    components.Add<NintendoSwitchManager, SteamInit, PushNotificationManager>();
    components.Add<TiltFiveManager, TiltFiveInput, TiltFiveWandCanvas, TiltFive_WandCanvasController,
                   TiltFive_CanvasController, TiltFive_ObjectTransformController,
                   TiltFive_EmojiElementRotationController, TiltFive_InvertedHorizontalNavigationButton,
                   TiltFive_SetContentScaleOnEnable, TiltFive_SetGameboardTransformOnEnable,
                   TiltFive_ObjectActiveStateController, TiltFive_PostProcessingVolumeController,
                   TiltFive_SetCanvasPivotOnEnable, TiltFive_SetCanvasTransformOnEnable>();
}

}  // namespace fizzwick
