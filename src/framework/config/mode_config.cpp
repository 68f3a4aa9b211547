/*
 * Reads a game mode's settings and picks an arena for it. Parse turns each GUID of the scene text
 * into a pointer to a loaded preset, and GetRandomPreset later draws from those pointers.
 */
#include "framework/config/mode_config.h"

#include "engine/scene.h"
#include "framework/assets/asset_wrappers.h"

namespace fizzwick {
namespace {

constexpr int kPicksUntilDefault = 3;

}  // namespace

const MapPreset* FieldText<const MapPreset*>::Parse(std::string_view guid) {
    if (const MapPreset* preset = SimulationAssets()->Find<MapPreset>(guid)) return preset;
    throw Error("there is no arena \"{}\"", guid);
}

void ModeConfig::Describe(Fields& fields) {
    fields.Required("GameMode", GameMode);
    fields.Required("GameplayStatus", GameplayStatus);
    fields.Optional("HasDefaultPreset", HasDefaultPreset);
    fields.Optional("DefaultMapPreset", DefaultMapPreset);
    fields.Optional("MapPresets", MapPresets);
}

const MapPreset* ModeConfig::GetRandomPreset() {
    if (MapPresets.empty()) {
        LogError("[Config] The mode {} has no map presets", EnumName(GameMode));
        return nullptr;
    }
    const MapPreset* pick = MapPresets[Random::Shared().Range(0, static_cast<int>(MapPresets.size()))];
    if (!HasDefaultPreset) return pick;
    // With a limit of 3, two other picks raise the counter to 1 and 2 and are returned; a third
    // makes it 3 and yields the default instead. Drawing the default by chance also restarts the
    // count.
    if (pick != DefaultMapPreset) {
        if (++notDefaultCounter < kPicksUntilDefault) return pick;
        LogError("[TEST] force default");
    }
    notDefaultCounter = 0;
    return DefaultMapPreset;
}

}  // namespace fizzwick
