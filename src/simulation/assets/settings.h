#pragma once

// The assets that hold for a whole match.

#include <string>
#include <vector>

#include "lockstep/session_config.h"
#include "simulation/types.h"

namespace fizzwick::Simulation {

/// Times are in seconds and speeds in cells a tick, unless the name says otherwise.
struct VuzoraVadSettings final : lockstep::AssetObject {
    FP ExplosionSpeedPerTick = FP::FromRaw(13107);
    int DetonationTimeInTicks = 180;
    FP VuzoraVadInitialSpeed = FP::FromRaw(3275);
    /// A running bomber drops its bomb where it was this many ticks ago.
    int BompPlacementCompensation = 4;
    int IntroTime = 10;
    int WaitBetweenRoundsTime = 5;
    /// Sudden death: the earliest start, the warning before the first cell, and the time for each cell.
    int SDMinRoundTime = 20;
    FP SDTimeBeforeKickOff = 3;
    FP SDTileDestructionSpeed = FP::FromRaw(21845);
    FP PinataDropPercentage = FP::FromRaw(21845);
    /// Also the time from one item to the next.
    FP PinataTimeBeforeDropStarts = FP::FromRaw(21845);
    FP PinataItemJumpDuration = FP::FromRaw(16384);
    int PinataItemCountMax = 5;
    /// A bot thinks once in this many ticks.
    int BotAIGridUpdateInterval = 5;
    FP DefaultConveyorBeltSpeed = FP::FromRaw(1965);
    /// A bot's record names one GUID from each half.
    std::vector<std::string> AllAbilities;

    void Members(JsonMembers& member) override;
    void Loaded(const lockstep::AssetTypes& types) override;
};

/// How the game's sessions run: tick rate, rollback window and checksums.
struct SimulationConfig final : lockstep::AssetObject {
    lockstep::SessionConfig Session;

    lockstep::SessionConfig SessionFor(int playerCount) const;

    void Members(JsonMembers& member) override;
    void Loaded(const lockstep::AssetTypes&) override { Session.Validate(); }
};

inline constexpr KnownAsset<SimulationConfig> kSimulationConfig("simulation-config");

}  // namespace fizzwick::Simulation
