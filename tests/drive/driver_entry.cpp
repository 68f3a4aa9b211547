// The ways past the start screen, which nearly every journey begins with.

#include "backend/play_fab_manager.h"
#include "drive/driver.h"
#include "engine/localization/localization.h"
#include "framework/layers/ui_manager.h"
#include "framework/records/consent.h"

namespace fizzwick {

// Every layer looks shown until the first frames have hidden them.
void Driver::AwaitOpening() {
    GetApp();
    // The game was started above, so the UI manager looked up here is the driven game's.
    if (!RunUntil([] { return UIManager::Existing() && !UIManager::Existing()->Initializing; })) {
        throw Error("the game has not opened");
    }
}

void Driver::Consent() {
    AwaitOpening();
    Wait("StartScreen");
    // Consent that was given earlier is still valid, so calling this again only waits for the
    // start screen.
    if (StoredConsent() == fizzwick::Consent::Valid) return;
    Wait("TermOfUseLayer");
    if (Shows(Translate("Menu/TermsOfUseLayer/AcceptTermsText"))) {
        Click("Toggles/Terms");
        Click("Toggles/Privacy");
        Click("Footer/AcceptButton");
    } else {
        Click("PelvaroAcceptButton");
    }
    Gone("TermOfUseLayer");
}

void Driver::SignIn() {
    AwaitOpening();
    const auto signedIn = [] { return PlayFabManager::Instance()->PlayerInitialized(); };
    // Either outcome ends the wait. The result is ignored because the check for `signedIn` below
    // reports a failure.
    RunUntil([&] { return IsShown("StartScreen") || signedIn(); }, kLayerPatience);
    if (IsShown("StartScreen")) {
        Consent();
        Click("Buttons/StartButton");
        Wait("FullScreenVideoView");
        ClickAt(GetHost().ScreenSize().ToVec2() / 2.f);
    }
    if (!RunUntil(signedIn, kLayerPatience)) throw Error("the player is not signed in");
    // Being signed in is not enough: these layers may still lie over the first screen and take the
    // clicks meant for it.
    for (const char* cover : {"FullScreenVideoView", "Loading", "WaitingForResponse"}) Gone(cover);
    if (options_.veteran) BecomeVeteran();
}

// Consent has waited for the start screen, so the button can be looked for at once.
void Driver::StartOffline() {
    Consent();
    Click("OfflineButton");
    Wait("Main");
}

}  // namespace fizzwick
