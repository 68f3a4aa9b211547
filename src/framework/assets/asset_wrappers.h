#pragma once

// The simulation's assets, and what the player sees of its abilities and power-ups.

#include <string>
#include <string_view>
#include <vector>

#include "engine/localization.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "lockstep/asset.h"
#include "simulation/assets/simulation_assets.h"

namespace fizzwick {

/// Loaded once, and shared by all sessions.
const Simulation::SharedAssets& SimulationAssets();

/// The face of the simulation's asset with the same GUID.
struct AssetWrapper {
    void Describe(Fields& fields);

    std::string Guid;
    Sprite Icon;
    /// The colour of its icon, for whatever should match it.
    Color Tint;
    Term Name;
    /// Its pick-up in the arena.
    Ref<Node> Prefab;
    /// The asset itself.
    const lockstep::AssetObject* Settings = nullptr;
};

struct AbilityDataAsset : AssetWrapper {
    void Describe(Fields& fields);

    Term Description;
};

struct PowerUpDataAsset : AssetWrapper {};

/// The root of assets/templates/match/asset_wrappers.xml. Its entries stay where they are for as long as the game runs.
struct AssetWrappers : Component {
    static const AssetWrappers& Current();

    void Describe(Fields& fields) override;
    /// Throws Error unless the entries and the simulation's abilities and power-ups match one to one.
    void OnFieldsChanged() override;

    std::vector<AbilityDataAsset> abilities;
    std::vector<PowerUpDataAsset> powerUps;
};

/// Finds wrappers. Each lookup gives null without one.
template <class Wrapper, std::vector<Wrapper> AssetWrappers::* List>
struct AssetExts {
    static const Wrapper* GetAsset(lockstep::AssetId id) {
        for (const Wrapper& wrapper : AssetWrappers::Current().*List) {
            if (lockstep::AssetIdOf(wrapper.Guid) == id) return &wrapper;
        }
        return nullptr;
    }

    static const Wrapper* GetAsset(std::string_view guid) { return GetAsset(lockstep::AssetIdOf(guid)); }
    static const Wrapper* GetAsset(const lockstep::AssetObject* asset) { return asset ? GetAsset(asset->Id) : nullptr; }
};

using AbilityDataAssetExts = AssetExts<AbilityDataAsset, &AssetWrappers::abilities>;
using PowerUpDataAssetExts = AssetExts<PowerUpDataAsset, &AssetWrappers::powerUps>;

/// A scene file names an ability by its GUID.
template <>
struct FieldText<const AbilityDataAsset*> {
    static const AbilityDataAsset* Parse(std::string_view guid);
};

}  // namespace fizzwick
