/*
 * Turns JSON into asset objects and keeps them sorted by id. Loading gathers the files into one
 * array, and the constructor has each element built by the maker registered for its type. The
 * sorted list then serves both the check for duplicates and the lookup by binary search. An error
 * in a single asset throws, so no partly filled database comes out.
 */
#include "lockstep/asset_database.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"

namespace fizzwick::lockstep {
namespace {

AssetId IdOf(const std::unique_ptr<AssetObject>& asset) {
    return asset->Id;
}

}  // namespace

std::unique_ptr<AssetObject> AssetTypes::Create(const Json& json) const {
    const std::string& type = json.At("Type").AsText();
    const auto maker = makers_.find(type);
    if (maker == makers_.end()) throw FormatError("\"{}\" is not a type of asset", type);

    std::unique_ptr<AssetObject> asset = maker->second();
    JsonReading reading(JsonNames::Exact);
    try {
        JsonMembers members(json, reading);
        members("Guid", asset->Guid);
        // Set before the asset's own members are read, so Members and Loaded can already use the
        // GUID and the id.
        asset->Id = AssetIdOf(asset->Guid);
        asset->Members(members);
        asset->Loaded(*this);
    } catch (const FormatError& error) {
        // The error names the asset by its GUID, or by its type if it failed before a GUID was
        // read.
        reading.Rethrow(asset->Guid.empty() ? type : fmt::format("asset \"{}\"", asset->Guid), error);
    }
    return asset;
}

AssetDatabase::AssetDatabase(const AssetTypes& types, Json assets) : source_(std::move(assets)) {
    for (const Json& json : source_.Items()) {
        assets_.push_back(types.Create(json));
        // Create accepts an asset without a GUID, whose id is then 0. In a database that would
        // clash with the id that means none.
        if (assets_.back()->Guid.empty())
            throw FormatError("an asset of type {} has no Guid", json.At("Type").AsText());
    }
    std::ranges::sort(assets_, {}, IdOf);
    // Sorting makes equal ids neighbours, so one pass finds a repeated GUID as well as two
    // different GUIDs with the same hash.
    if (const auto twin = std::ranges::adjacent_find(assets_, {}, IdOf); twin != assets_.end()) {
        throw FormatError("the assets \"{}\" and \"{}\" have the same id", twin[0]->Guid, twin[1]->Guid);
    }
}

AssetDatabase AssetDatabase::Load(const AssetTypes& types, std::initializer_list<std::filesystem::path> folders) {
    std::vector<Json> assets;
    for (const auto& folder : folders) {
        for (const auto& file : ListFiles(folder, ".json")) {
            Json json = Json::Parse(ReadTextFile(file), file.string());
            if (json.IsArray()) {
                assets.insert(assets.end(), json.Items().begin(), json.Items().end());
            } else {
                assets.push_back(std::move(json));
            }
        }
    }
    return {types, Json::Array(std::move(assets))};
}

const AssetObject* AssetDatabase::FindById(AssetId id) const {
    // Relies on the constructor's sort. The search gives the first id that is not below the wanted
    // one, which may be a larger id or the end, so both are ruled out next.
    const auto found = std::ranges::lower_bound(assets_, id, {}, IdOf);
    return found != assets_.end() && (*found)->Id == id ? found->get() : nullptr;
}

}  // namespace fizzwick::lockstep

namespace fizzwick {

void JsonCodec<lockstep::FP>::Read(const Json& json, lockstep::FP& value, JsonReading&) {
    if (json.IsObject()) {
        value = lockstep::FP::FromRaw(json.At("Raw").AsInteger());
        return;
    }
    // Checked before the conversion, for both signs: 3000000000 and -3000000000 are refused.
    if (std::abs(json.AsReal()) > INT32_MAX) throw FormatError("{} is out of range", json.AsReal());
    value = lockstep::FP::FromFloat(json.AsReal());
}

}  // namespace fizzwick
