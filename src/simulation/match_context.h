#pragma once

#include "lockstep/frame.h"
#include "lockstep/profiler.h"
#include "simulation/assets/settings.h"
#include "simulation/assets/simulation_assets.h"
#include "simulation/bots/bot_grid.h"
#include "simulation/grid/broadphase.h"
#include "simulation/runtime_config.h"
#include "simulation/runtime_player.h"
#include "simulation/systems/system.h"

namespace fizzwick::Simulation {

/// What all frames of one match share. Its frames must be simulated one at a time; other matches are not affected.
class MatchContext final : public lockstep::FrameContext {
public:
    /// Throws FormatError for a configuration that cannot be played, or assets that lack what the rules ask for.
    MatchContext(const lockstep::SessionConfig& session, RuntimeConfig runtimeConfig, SharedAssets assets);

    std::unique_ptr<lockstep::FrameBase> CreateFrame() override;
    RecordingFlags Recording() const override { return config_.RecordingFlags; }

    /// While set, it is told of the bots' work.
    lockstep::Profiler* profiler = nullptr;

private:
    friend class Frame;

    RuntimeConfig config_;
    SharedAssets assets_;
    const VuzoraVadSettings& settings_;
    GridBounds bounds_;
    std::vector<MapLayoutCell> spawnCells_;
    lockstep::SystemList<Frame> systems_;
    Broadphase broadphase_;
    BotGridData botGrid_;
    BotRecords botRecords_;
};

/// What a session needs to run this game. Every peer, the master too, plays on the decoded bytes of the configuration.
lockstep::GameFactory CreateGameFactory(SharedAssets assets);

}  // namespace fizzwick::Simulation
