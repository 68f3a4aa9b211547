#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

class ManualSelect;

class ProgressBar;

/// Decides when the loading screen is up: from the start until the player's data is in and the lobby is joined, and
/// from each match's start until its scene has loaded.
class LoadingScreenController : public SceneSingleton<LoadingScreenController> {
public:
    void Describe(Fields& fields) override;

    /// Also keeps it from a Hide that is still waiting.
    void ShowLoading();

    /// Also forgets a Show that is still waiting.
    void HideLoading();
    void SetLoadingBar(float fill);

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnPlayerInitialized();
    Routine HideOnceInLobby();

    Ref<ProgressBar> loadingBar_;
    Ref<ManualSelect> manualSelect_;
    bool photonInitialized_ = false;
};

}  // namespace fizzwick
