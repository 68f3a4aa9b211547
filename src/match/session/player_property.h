#pragma once

#include <string>

#include "base/json_record.h"

namespace fizzwick {

/// One player of a device, as the others in its room see it. A client's "LOCALPLAYERS" is a JsonHelper list of these,
/// with its signed-in player first.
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
    /// Unique in the room: the account's id, followed for a further player by "+" and its local index.
    std::string PlayfabId{};
    bool Ready = false;
    /// Always false: that travels in "SCENEREADY".
    bool SceneLoaded = false;

    /// Not sent. A reader sets it on its own client's entries.
    bool LocalPlayer = false;
};

}  // namespace fizzwick
