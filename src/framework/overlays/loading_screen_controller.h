#pragma once

#include <functional>
#include <optional>

#include "framework/core/singleton.h"

namespace fizzwick {

/// How far the map of the next match has loaded, from 0 to 1; none while no map loads. The match fills it in.
struct MapLoading {
    std::function<std::optional<float>()> progress;
};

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
