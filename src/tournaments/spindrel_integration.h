#pragma once

#include "framework/core/singleton.h"
#include "framework/net/room_properties.h"

namespace fizzwick {

/// Ties the game to the tournament service, and reads and writes single keys of rooms and players for the whole game.
/// Screens whose work must outlast them start it here.
class SpindrelIntegration : public SceneSingleton<SpindrelIntegration>, public RoomProperties {
public:
    void Describe(Fields& fields) override;

    int UnlockAtLevel() const;
    bool IsUnlocked() const;

private:
    void OnEnable() override;
    void OnPlayerInitialized();
    Routine LoginCor();

    bool useAnonymLogin_ = false;

    /// Logs out before each login.
    bool debugMode_ = false;
    RoutineHandle loginCoroutine_;
};

}  // namespace fizzwick
