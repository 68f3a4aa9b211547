#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/records/local_players.h"

namespace fizzwick {

/// Keeps the match records of those who play on this device, and publishes them to the room as "LOCALPLAYERS".
class LocalRuntimePlayerManager : public SceneSingleton<LocalRuntimePlayerManager>, public LocalPlayers {
public:
    /// Starts afresh with the signed-in player alone.
    void OnPlayerInitialized();

    /// Both publish. An index that is taken is refused with an error, and gives null.
    RuntimePlayer* AddPlayer(int playerIndex) override;
    RuntimePlayer* AddPlayer(std::string abilityA, std::string abilityB, int colorIndex, std::string playerName,
                             int playerIndex);

    void UpdatePhotonPlayerCustomProperties() override;
    void UpdateAbilityLevels() override;

private:
    void OnEnable() override;
    void UpdateIdentity();
};

}  // namespace fizzwick
