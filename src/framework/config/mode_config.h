#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/core/gameplay_status.h"
#include "simulation/assets/map_preset.h"
#include "simulation/runtime_config.h"

namespace fizzwick {

class Fields;
using Simulation::CustomArenaType;
using Simulation::GameMode;
using Simulation::MapPreset;
using Simulation::RuntimeConfig;

/// A scene file names an arena of assets/arenas/ by its GUID. The presets stay where they are for as long as the game
/// runs; copy one to change its rules.
template <>
struct FieldText<const MapPreset*> {
    static const MapPreset* Parse(std::string_view guid);
};

inline namespace Brackwen {
inline namespace Framework {

/// A game mode and the arenas that it is played on.
struct ModeConfig {
    void Describe(Fields& fields);

    /// With a default preset, at most two picks in a row are other ones. Null, with an error, without any presets.
    const MapPreset* GetRandomPreset();

    Simulation::GameMode GameMode{};
    Framework::GameplayStatus GameplayStatus = GameplayStatus::None;
    bool HasDefaultPreset = false;
    const MapPreset* DefaultMapPreset = nullptr;
    std::vector<const MapPreset*> MapPresets{};
    int notDefaultCounter = 0;
};

}  // namespace Framework
}  // namespace Brackwen
}  // namespace fizzwick
