#include "framework/overlays/loading_screen_controller.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/widgets/selection_helpers.h"
#include "match/session/session_runner.h"

namespace fizzwick {

void LoadingScreenController::Describe(Fields& fields) {
    fields.Optional("loadingBar", loadingBar_);
    fields.Optional("manualSelect", manualSelect_);
}

void LoadingScreenController::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnJoinedPhotonLobby, [this] { photonInitialized_ = true; });
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &LoadingScreenController::OnPlayerInitialized);
    Listen(events.OnMatchGameStarted, &LoadingScreenController::ShowLoading);
    Listen(events.OnMatchSceneLoadDone, &LoadingScreenController::HideLoading);
}

void LoadingScreenController::Update() {
    if (const std::optional<float> progress = SessionRunner::MapLoadProgress()) SetLoadingBar(*progress);
}

void LoadingScreenController::OnStart() {
    SetLoadingBar(0);
    ShowLayer(Layer::Loading, 0.1f);
}

void LoadingScreenController::OnPlayerInitialized() {
    if (PlayFabManager::Instance()->IsOfflineMode) return HideLoading();
    StartRoutine(HideOnceInLobby());
}

Routine LoadingScreenController::HideOnceInLobby() {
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
    if (loadingBar_) loadingBar_->value = Clamp01(fill);
}

}  // namespace fizzwick
