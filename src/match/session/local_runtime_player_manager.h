#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "simulation/runtime_player.h"

namespace fizzwick {

using Simulation::RuntimePlayer;

/// Keeps the match records of those who play on this device, and publishes them to the room as "LOCALPLAYERS".
class LocalRuntimePlayerManager : public SceneSingleton<LocalRuntimePlayerManager> {
public:
    /// Starts afresh with the signed-in player alone.
    void OnPlayerInitialized();

    /// Both publish. An index that is taken is refused with an error, and gives null.
    RuntimePlayer* AddPlayer(int playerIndex);
    RuntimePlayer* AddPlayer(std::string abilityA, std::string abilityB, int colorIndex, std::string playerName,
                             int playerIndex);

    /// Drops all but the signed-in player, without publishing.
    void ClearPlayers();

    /// Null without such a record.
    RuntimePlayer* GetPlayer(int playerIndex);
    RuntimePlayer* GetFirstPlayer() { return GetPlayer(0); }

    /// Call it after changing a record.
    void UpdatePhotonPlayerCustomProperties();

    /// Copies the levels of the signed-in player's abilities into its record.
    void UpdateAbilityLevels();

    /// Puts the dummy ability into each empty slot.
    static void SetDefaultAbilities(RuntimePlayer& player);

    /// By local index: 0 is the signed-in player, and the others may leave gaps. Empty until the player is initialised.
    /// Published in this order, the signed-in player first; readers know the others by their ids, not their places.
    std::map<int, RuntimePlayer> Players;

private:
    void OnEnable() override;
    void UpdateIdentity();
};

}  // namespace fizzwick
