/*
 * Changes the gameplay status and announces it.
 */
#include "framework/core/events.h"

#include "base/enum_names.h"
#include "base/log.h"

namespace fizzwick::inline Brackwen::inline Framework {

void Events::SetGameplayStatus(GameplayStatus status) {
    if (status == gameplayStatus_) return;
    // Stored before the raise, so a subscriber that asks for the status gets the new one.
    const GameplayStatus old = std::exchange(gameplayStatus_, status);
    if (StaticDebug()) LogInfo("GameplayStatus={}", EnumName(status));
    FireGameplayStatusChange(old, status);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
