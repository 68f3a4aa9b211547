#pragma once

#include <filesystem>
#include <optional>

#include "base/clock.h"
#include "engine/host.h"
#include "match/session/session_callbacks.h"
#include "simulation/assets/map_preset.h"
#include "simulation/events.h"
#include "simulation/runtime_config.h"

namespace fizzwick {

class PlayFabManager;

/// Starts a local session whenever it is enabled, with the configuration it was given: the runner of a debug scene.
class LocalDebugRunner : public Component {
public:
    std::optional<Simulation::RuntimeConfig> RuntimeConfig;

private:
    void OnEnable() override;
};

/// A match without the menus, for developers: it plays offline at once, with the scene's mode and arena and always the
/// same draws. Left Shift with 1, 2, 3 or 4 sets the game speed to 1, slower, faster or paused, and every match over
/// leaves a replay.
class DebugplayManager : public SessionCallbacks {
public:
    void Describe(Fields& fields) override;

    void Record(const Simulation::EventRoundFinished& e);
    static void UpdateTimeScale(float scale);

    /// One press of a speed key, from the scale now. None for no speed key.
    static std::optional<float> SpeedFor(Key key, float current);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnGameDestroyed(MatchGame& game) override;
    Routine DebugStart();
    void ConfigureRunner(LocalDebugRunner& runner);

    Ref<Component> runner_;
    Simulation::GameMode gameMode_{};
    const Simulation::MapPreset* mapPreset_ = nullptr;
    Ref<PlayFabManager> pManager_;
};

/// Writes the whole state of one verified tick, 1777, to a text file in the data folder.
class FrameDumper : public SessionCallbacks {
public:
    static constexpr int kDumpedTick = 1777;

    /// The file in that folder for a dump made at that moment.
    static std::filesystem::path DumpFile(const std::filesystem::path& folder, UtcTime now);

private:
    void OnSimulateFinished(MatchGame& game, const Simulation::Frame& frame) override;
};

}  // namespace fizzwick
