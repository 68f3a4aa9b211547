#pragma once

#include "engine/scene.h"
#include "framework/core/gameplay_status.h"

namespace fizzwick {

/// All ranked players meet in one region. Afterwards each returns to their best.
class ModeDependentRegionSwitcher : public Component {
    void OnEnable() override;
    static void OnGameModeSet(GameplayStatus oldGameplayStatus, GameplayStatus newGameplayStatus);
};

}  // namespace fizzwick
