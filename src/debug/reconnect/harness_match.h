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

/// Why a frame cannot go on in the current room, for the player; empty when it can. A frame holds no configuration, so
/// its arena and its number of bombers must be known ones, the latter the room's number of places.
std::string WhyNotResumable(ByteView frame);

/// The scene of the frame's arena; empty when no map asset has it.
std::string MapSceneOf(ByteView frame);

/// Starts the session of the current room, shutting a running one down first: from the start on the room's "MAP", or
/// from the snapshot on the arena that the snapshot's frame holds. False, with the reason logged, outside a room, on an
/// unknown map, or for a snapshot that does not fit the room.
bool StartHarnessSession(std::optional<lockstep::Snapshot> snapshot);

}  // namespace fizzwick::inline MatchReconnect
