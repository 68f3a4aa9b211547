#include "backend/screens/start_screen_view.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "backend/screens/terms_of_use_view.h"
#include "framework/framework.h"
#include "framework/overlays/full_screen_video_view.h"
#include "framework/records/consent.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {
namespace {

constexpr float kSecondsUntilConsent = 1;

void SignIn() {
    SoundManager::Instance()->Play("Loadout_Groove_02_NX07", SoundManager::SoundType::Music, true);
    ShowLayer(Layer::Loading, 0);
    PlayFabManager::Instance()->StartSignIn();
}

}  // namespace

void StartScreenView::Describe(Fields& fields) {
    fields.Required("startButton", startButton_);
    fields.Required("loginButton", loginButton_);
    fields.Required("appleLoginButton", appleLoginButton_);
    fields.Required("offlineButton", offlineButton_);
}

void StartScreenView::OnStart() {
    Listen(startButton_->onClick, &StartScreenView::StartGame);
    Listen(loginButton_->onClick, &StartScreenView::Login);
    Listen(appleLoginButton_->onClick, &StartScreenView::AppleIdLogin);
    Listen(offlineButton_->onClick, &StartScreenView::StartOffline);
}

void StartScreenView::onShow() {
    if (HasLayer(Layer::DebugStuff)) HideLayer(Layer::DebugStuff, 0);
    if (PelvaroManager::Instance()->Pelvaro) {
        loginButton_->SetActive(false);
        startButton_->navigation = NavigationMode::None;
    }
    appleLoginButton_->SetActive(false);
    HideLayer(Layer::Loading, 0);
    Focus(startButton_);

    const Consent consent = StoredConsent();
    if (consent != Consent::Valid) TermsOfUseView::Init(consent == Consent::Outdated, kSecondsUntilConsent);
}

void StartScreenView::onHide() {
    if (HasLayer(Layer::DebugStuff)) ShowLayer(Layer::DebugStuff, 0);
}

void StartScreenView::StartGame() {
    HideLayer(Layer::StartScreen, 0);
    StartRoutine(FullScreenVideoView::HandleCinematicTrailer({this, SignIn}));
}

void StartScreenView::Login() {
    ShowLayer(Layer::Login, 0);
}

void StartScreenView::AppleIdLogin() {
    PlayFabManager::Instance()->SignInWithAppleId();
}

void StartScreenView::StartOffline() {
    PlayFabManager::Instance()->InitOffline();
    // No start-up sequence runs offline, so nothing else would lead on from the hidden start screen.
    ShowLayer(Layer::Main, 0);
}

}  // namespace fizzwick
