#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

/// When the realtime connection fails, takes the player to the main menu and offers to reconnect. That also leads back
/// into the match that was running, from a snapshot of its master.
class NetworkErrorManager : public SceneSingleton<NetworkErrorManager> {
public:
    /// Off around a disconnect that is meant.
    bool Enable = true;
};

}  // namespace fizzwick
