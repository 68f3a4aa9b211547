/*
 * Shows the loading screen at start-up and at each match start, and hides it on the events that
 * end those waits. Start-up needs two things: the player's data, reported by the account, and the
 * lobby, noted in a flag. The data starts the wait and the flag ends it, so the lobby may be
 * joined before or after.
 */
#include "framework/overlays/loading_screen_controller.h"

#include "framework/core/account.h"
#include "framework/framework.h"
#include "framework/widgets/selection_helpers.h"

namespace fizzwick {

void LoadingScreenController::Describe(Fields& fields) {
    fields.Optional("loadingBar", loadingBar_);
    fields.Optional("manualSelect", manualSelect_);
}

void LoadingScreenController::OnEnable() {
    Events& events = *Events::Instance();
    // The flag is not reset, so after the first join the wait in HideOnceInLobby is over at once.
    Listen(events.OnJoinedPhotonLobby, [this] { photonInitialized_ = true; });
    if (Account* account = Account::Find()) {
        Listen(account->OnPlayerInitialized(), &LoadingScreenController::OnPlayerInitialized);
    }
    Listen(events.OnMatchGameStarted, &LoadingScreenController::ShowLoading);
    Listen(events.OnMatchSceneLoadDone, &LoadingScreenController::HideLoading);
}

void LoadingScreenController::Update() {
    const MapLoading* loading = App::Current().Find<MapLoading>();
    // Without a source of progress, or when it returns none, the bar keeps its last value.
    if (!loading || !loading->progress) return;
    if (const std::optional<float> progress = loading->progress()) SetLoadingBar(*progress);
}

void LoadingScreenController::OnStart() {
    SetLoadingBar(0);
    ShowLayer(Layer::Loading, 0.1f);
}

void LoadingScreenController::OnPlayerInitialized() {
    // An offline account is not made to wait for the lobby.
    if (const Account* account = Account::Find(); account && account->IsOffline()) return HideLoading();
    StartRoutine(HideOnceInLobby());
}

Routine LoadingScreenController::HideOnceInLobby() {
    // LoadingView turns input off when it is shown. It comes back on here, before the wait, so the
    // loading screen may still be up by then.
    EventSystem::Current().SetEnabled(true);
    co_await Until([this] { return photonInitialized_; });
    HideLoading();
}

void LoadingScreenController::ShowLoading() {
    SetLoadingBar(0);
    // A match may start while the menu's clean-up is still fading the screen out.
    UIManager::Instance()->CancelQueued(Layer::Loading);
    ShowLayer(Layer::Loading, 0);
}

void LoadingScreenController::HideLoading() {
    UIManager::Instance()->CancelQueued(Layer::Loading);
    HideLayer(Layer::Loading, 0);
    if (manualSelect_) manualSelect_->SetSelectable();
    Events::Instance()->FireOnLoadingComplete();
}

void LoadingScreenController::SetLoadingBar(float fill) {
    // The bar is an optional field, and its value is kept from 0 to 1: a fill of 1.2 becomes 1.
    if (loadingBar_) loadingBar_->value = Clamp01(fill);
}

}  // namespace fizzwick
