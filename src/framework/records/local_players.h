#pragma once

// The match records of those who play on this device, as every floor reads them. The match's manager keeps them and
// publishes them to the room; its install tells the floors below where it is.

#include <functional>
#include <map>

#include "simulation/runtime_player.h"

namespace fizzwick {

class App;

using Simulation::RuntimePlayer;

class LocalPlayers {
public:
    virtual ~LocalPlayers() = default;

    /// The App's manager, or null where the match is not installed.
    static LocalPlayers* Find();
    /// The same, which must be there.
    static LocalPlayers& Current();
    static void Provide(App& app, std::function<LocalPlayers*()> find);

    /// Publishes. An index that is taken is refused with an error, and gives null.
    virtual RuntimePlayer* AddPlayer(int playerIndex) = 0;
    /// Call it after changing a record.
    virtual void UpdatePhotonPlayerCustomProperties() = 0;
    /// Copies the levels of the signed-in player's abilities into its record.
    virtual void UpdateAbilityLevels() = 0;

    /// Drops all but the signed-in player, without publishing.
    void ClearPlayers();

    /// Null without such a record.
    RuntimePlayer* GetPlayer(int playerIndex);
    RuntimePlayer* GetFirstPlayer() { return GetPlayer(0); }

    /// Puts the dummy ability into each empty slot.
    static void SetDefaultAbilities(RuntimePlayer& player);

    /// By local index: 0 is the signed-in player, and the others may leave gaps. Empty until the player is initialised.
    /// Published in this order, the signed-in player first; readers know the others by their ids, not their places.
    std::map<int, RuntimePlayer> Players;
};

}  // namespace fizzwick
