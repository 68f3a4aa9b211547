/*
 * Loads the simulation's assets and the wrappers that give them icons and names, and ties the two
 * together by GUID. When the wrappers' fields have been read, Link() points each entry at its
 * asset, and any mismatch is an Error at that moment rather than at a later lookup.
 */
#include "framework/assets/asset_wrappers.h"

#include "engine/scene.h"
#include "simulation/abilities/ability_data.h"
#include "simulation/assets/power_ups.h"

namespace fizzwick {
namespace {

struct LoadedAssets {
    Simulation::SharedAssets database = Simulation::LoadSimulationAssets();
};

struct LoadedWrappers {
    Ref<AssetWrappers> wrappers = LoadTemplate("templates/match/asset_wrappers")->Get<AssetWrappers>();
};

// The first pass gives each asset to the first entry with its GUID. An entry that is still without
// one afterwards has an unknown GUID or repeats an earlier entry, since the search stops at the
// first match.
template <class Asset, class Wrapper>
void Link(std::vector<Wrapper>& wrappers) {
    for (const Asset* asset : SimulationAssets()->All<Asset>()) {
        const auto wrapper = std::ranges::find(wrappers, asset->Guid, &Wrapper::Guid);
        if (wrapper == wrappers.end()) throw Error("\"{}\" has no entry", asset->Guid);
        wrapper->Settings = asset;
    }
    for (const Wrapper& wrapper : wrappers) {
        if (!wrapper.Settings) throw Error("\"{}\" is no such asset, or is listed twice", wrapper.Guid);
    }
}

}  // namespace

const Simulation::SharedAssets& SimulationAssets() {
    return AppState<LoadedAssets>().database;
}

void AssetWrapper::Describe(Fields& fields) {
    fields.Required("Guid", Guid);
    fields.Required("Icon", Icon);
    fields.Required("Tint", Tint);
    fields.Required("Name", Name);
    fields.Optional("Prefab", Prefab);
}

void AbilityDataAsset::Describe(Fields& fields) {
    // The base's version is not virtual, so it has to be called here for the shared fields.
    AssetWrapper::Describe(fields);
    fields.Required("Description", Description);
}

const AssetWrappers& AssetWrappers::Current() {
    return *AppState<LoadedWrappers>().wrappers;
}

void AssetWrappers::Describe(Fields& fields) {
    fields.Required("abilities", abilities);
    fields.Required("powerUps", powerUps);
}

void AssetWrappers::OnFieldsChanged() {
    Link<Simulation::AbilityData>(abilities);
    Link<Simulation::PowerUpData>(powerUps);
}

const AbilityDataAsset* FieldText<const AbilityDataAsset*>::Parse(std::string_view guid) {
    // A GUID without an entry throws, so a parsed field does not end up null.
    if (const AbilityDataAsset* ability = AbilityDataAssetExts::GetAsset(guid)) return ability;
    throw Error("there is no ability \"{}\"", guid);
}

}  // namespace fizzwick
