#pragma once

// The two managers that carry the player from one match to the next.

#include "framework/core/singleton.h"
#include "framework/layers/layer.h"

namespace fizzwick {

/// Offers quickplay again in the main menu, although the lobby has switched to the mode that quickplay picked.
class GameModeManager : public SceneSingleton<GameModeManager> {
public:
    void SetShouldRememberQuickplayState(bool remember) { shouldSwitchToQuickplay_ = remember; }

private:
    void OnEnable() override;
    void OnLayerChange(Layer layer, UIAction action);

    bool shouldSwitchToQuickplay_ = false;
};

/// Online, all who ask for a rematch meet in a new room. A match on this device simply starts again.
class RematchManager : public SceneSingleton<RematchManager> {
public:
    /// While the finished match's session still stands.
    void SetupRematch();

private:
    void OnEnable() override;

    bool shouldRematch_ = false;
};

}  // namespace fizzwick
