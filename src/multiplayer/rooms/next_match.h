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
    /// It starts at once if the finished match has been left, and otherwise as soon as it has.
    void SetupRematch();

private:
    void OnEnable() override;
    static void JoinRematchRoom();

    bool shouldRematch_ = false;
};

}  // namespace fizzwick
