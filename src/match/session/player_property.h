#pragma once

#include <string>

#include "base/json_record.h"

namespace fizzwick {

/// One player of a device, as the room sees it in that device's "LOCALPLAYERS".
struct PlayerProperty {
    void Members(JsonMembers& member) {
        member("AbilityA", AbilityA);
        member("AbilityB", AbilityB);
        member("Color", Color);
        member("CharacterConfig", CharacterConfig);
        member("PlayerName", PlayerName);
        member("PlayfabId", PlayfabId);
        member("Ready", Ready);
        member("SceneLoaded", SceneLoaded);
    }

    std::string AbilityA{};
    std::string AbilityB{};
    int Color = 0;
    std::string CharacterConfig{};
    std::string PlayerName{};
    /// The account's id; for a further player at the device, followed by "+" and its index.
    std::string PlayfabId{};
    bool Ready = false;
    bool SceneLoaded = false;

    /// Not sent: a reader sets it on this device's entries.
    bool LocalPlayer = false;
};

}  // namespace fizzwick
