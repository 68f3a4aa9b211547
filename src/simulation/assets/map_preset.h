#pragma once

// An arena: its picture and the rules that it is played by. Each is one file under assets/arenas/.

#include <string>
#include <vector>

#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

enum class CustomArenaType : int32_t { Invalid = -1, Small, Medium, Large };

/// What RuntimeConfig::Map names.
struct MapAsset : lockstep::AssetObject {
    /// The scene that shows it.
    std::string Scene;

    void Members(JsonMembers& member) override;
};

/// A preset is its own map asset. Copy it to change its rules.
struct MapPreset final : MapAsset {
    CustomArenaType ArenaType = CustomArenaType::Invalid;
    int PlayerCount = 0;
    int RoundTime = 0;
    int WinsRequired = 0;
    int NormalBlockSpawnChance = 0;
    bool EnableBots = false;
    bool EnableDeathPinata = false;
    bool EnableDraws = false;
    bool DestroyItems = false;
    bool AlwaysSpawnItems = false;
    bool EnableBombCapacity = false;
    bool EnableBombRange = false;
    bool EnableSpeed = false;
    FP ItemChanceBombCapacity;
    FP ItemChanceBombRange;
    FP ItemChanceSpeed;
    bool EnableAbilities = false;
    bool CanSpawnAbilities = false;
    FP AbilitySpawnChance;
    /// GUIDs.
    std::vector<std::string> EnabledAbilities;

    // These four follow from the picture.
    std::vector<MapLayoutCell> MapLayoutData;
    int GridWidth = 0;
    int GridHeight = 0;
    int MaxPlayerCount = 0;

    /// Reads a picture, top row first, in which every second character is a cell. Throws FormatError.
    ///
    ///     .  floor           #  fixed block      x  crate, by chance      (space)  hole
    ///     1-9, then S  spawn places, in the order of their use            a-j  waypoints, in walking order
    ///     < > ^ v  belts     @  their switch     *  where the zone may close
    ///
    /// Once switched, a belt runs back the way that it is fed, so a loop stays a loop.
    void SetLayout(const std::vector<std::string>& picture);

    void Members(JsonMembers& member) override;
};

}  // namespace fizzwick::Simulation
