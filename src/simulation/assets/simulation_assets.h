#pragma once

#include <filesystem>
#include <memory>

#include "lockstep/asset_database.h"

namespace fizzwick::Simulation {

using SharedAssets = std::shared_ptr<const lockstep::AssetDatabase>;

/// Every class that an asset file, or a replay's copy of the assets, may name.
lockstep::AssetTypes SimulationAssetTypes();

/// All of assets/simulation/ and assets/arenas/, or of those folders in `assetFolder`. Load them once: any number of
/// sessions can share them.
SharedAssets LoadSimulationAssets();
SharedAssets LoadSimulationAssets(const std::filesystem::path& assetFolder);

}  // namespace fizzwick::Simulation
