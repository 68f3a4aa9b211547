#pragma once

// From an arena and the balance to the configuration of a match.
//
//     const SharedAssets assets = LoadSimulationAssets();
//     const MapPreset& arena = *assets->Find<MapPreset>("workshop");
//     RuntimeConfig config = BuildRuntimeConfig(GameMode::Brawl, arena, MatchBalance::Load(), false);
//     SetSeed(config, 1234, arena.PlayerCount);

#include "simulation/assets/map_preset.h"
#include "simulation/runtime_config.h"
#include "simulation/setup/match_balance.h"

namespace fizzwick::Simulation {

/// With one spectator slot, so an online session of n bombers has n + 1 player slots. It records inputs and checksums,
/// and has no seed yet. Throws Error when the balance lacks one of the eight abilities.
RuntimeConfig BuildRuntimeConfig(GameMode mode, const MapPreset& preset, const MatchBalance& balance, bool isLocal);

/// Also draws the bot numbers: for each player a different one from 0 to 60. Throws Error for more than 61 players.
void SetSeed(RuntimeConfig& config, int seed, int playerCount);

}  // namespace fizzwick::Simulation
