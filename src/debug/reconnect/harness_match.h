#pragma once

// How the harness's clients start a match: each builds the same configuration from the room's "MAP".

#include <optional>
#include <string>
#include <vector>

#include "lockstep/snapshot.h"

namespace fizzwick::Simulation {
struct RuntimeConfig;
}

namespace fizzwick::inline MatchReconnect {

/// The scene names of all map assets, sorted.
std::vector<std::string> HarnessMapScenes();

/// Empty when no map asset has that scene.
std::string MapGuidOf(const std::string& mapScene);

/// The defaults, recording inputs and checksums, on that map, for so many player slots. The bot numbers and ability
/// levels come from the seed and the balance files, so every client builds the very same one. None, with a warning,
/// when no map has that scene: the name is a peer's word.
std::optional<Simulation::RuntimeConfig> HarnessConfigFor(const std::string& mapScene, int playerSlots);

/// Starts the session of the current room on the room's "MAP", shutting a running one down first. False, with the
/// reason logged, outside a room or without a map.
bool StartHarnessSession(std::optional<lockstep::Snapshot> snapshot);

}  // namespace fizzwick::inline MatchReconnect
