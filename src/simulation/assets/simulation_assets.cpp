/*
 * Ties the class names that asset files use to C++ types, and loads the asset folders with that
 * table. Both loaders end in the same call and return a const database behind a shared pointer, so
 * its holders can read it but not change it.
 */
#include "simulation/assets/simulation_assets.h"

#include "base/files.h"
#include "simulation/abilities/abilities.h"
#include "simulation/assets/map_preset.h"
#include "simulation/assets/power_ups.h"
#include "simulation/assets/settings.h"
#include "simulation/bots/bot_nodes.h"

namespace fizzwick::Simulation {

lockstep::AssetTypes SimulationAssetTypes() {
    lockstep::AssetTypes types;
    // The string is what an asset file has to name, so changing one breaks the files that use it.
    // A new asset class needs its own line here or in AddBotAssetTypes.
    types.Add<VuzoraVadSettings>("VuzoraVadSettings");
    types.Add<SimulationConfig>("SimulationConfig");
    types.Add<MapPreset>("MapPreset");

    types.Add<IncreaseRange>("IncreaseRange");
    types.Add<IncreaseBombCapacity>("IncreaseBombCapacity");
    types.Add<IncreaseSpeed>("IncreaseSpeed");
    types.Add<DecreaseRange>("DecreaseRange");
    types.Add<DecreaseBombCapacity>("DecreaseBombCapacity");
    types.Add<DecreaseSpeed>("DecreaseSpeed");

    types.Add<DummyAbility>("DummyAbility");
    types.Add<Stun>("Stun");
    types.Add<Jump>("Jump");
    types.Add<Ghost>("Ghost");
    types.Add<KickBomb>("KickBomb");
    types.Add<RemoteBomb>("RemoteBomb");
    types.Add<TriggerBomb>("TriggerBomb");
    types.Add<Build>("Build");
    types.Add<Shield>("Shield");
    types.Add<SpawnPowerUp>("SpawnPowerUp");
    types.Add<Speedy>("Speedy");

    AddBotAssetTypes(types);
    return types;
}

SharedAssets LoadSimulationAssets() {
    return LoadSimulationAssets(AssetPath());
}

SharedAssets LoadSimulationAssets(const std::filesystem::path& assetFolder) {
    // Both folders go into one database, so arenas and the other assets are found in the same
    // place.
    return std::make_shared<const lockstep::AssetDatabase>(
        lockstep::AssetDatabase::Load(SimulationAssetTypes(), {assetFolder / "simulation", assetFolder / "arenas"}));
}

}  // namespace fizzwick::Simulation
