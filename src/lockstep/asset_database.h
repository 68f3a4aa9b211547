#pragma once

// Assets are written as JSON objects: {"Type": "IncreaseSpeed", "Guid": "add-speed", "Amount": 0.01}. An FP member is a
// number, or {"Raw": 3275} where the nearest value is not the one meant. An AssetRef member is a GUID.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/json_record.h"
#include "lockstep/asset.h"
#include "lockstep/fp.h"

namespace fizzwick::lockstep {

/// The classes that an asset's "Type" may name.
class AssetTypes {
public:
    template <std::derived_from<AssetObject> T>
    void Add(std::string name) {
        makers_[std::move(name)] = [] { return std::make_unique<T>(); };
    }

    /// Reads one asset and runs its Loaded. Throws FormatError.
    std::unique_ptr<AssetObject> Create(const Json& json) const;

private:
    std::map<std::string, std::function<std::unique_ptr<AssetObject>()>> makers_;
};

/// A set of assets that never changes, so any number of sessions can share it.
class AssetDatabase {
public:
    /// From an array of assets. Throws FormatError for an unknown type, a bad member, or a GUID or id used twice.
    AssetDatabase(const AssetTypes& types, Json assets);

    /// From every .json file in and below the folders, each holding one asset or an array of them.
    static AssetDatabase Load(const AssetTypes& types, std::initializer_list<std::filesystem::path> folders);

    /// The array from which the constructor makes the same database.
    const Json& ToJson() const { return source_; }

    // Null when there is no such asset, or it is no T.

    template <class T = AssetObject>
    const T* Find(std::string_view guid) const {
        const AssetObject* asset = FindById(AssetIdOf(guid));
        return asset && asset->Guid == guid ? dynamic_cast<const T*>(asset) : nullptr;
    }

    template <class T>
    const T* Find(AssetRef<T> reference) const {
        return dynamic_cast<const T*>(FindById(reference.Id));
    }

    const AssetObject* FindById(AssetId id) const;

    /// In the order of their ids.
    template <class T = AssetObject>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& asset : assets_) {
            if (const auto* typed = dynamic_cast<const T*>(asset.get())) found.push_back(typed);
        }
        return found;
    }

private:
    Json source_;
    std::vector<std::unique_ptr<AssetObject>> assets_;
};

}  // namespace fizzwick::lockstep

namespace fizzwick {

template <>
struct JsonCodec<lockstep::FP> {
    static Json Write(lockstep::FP value) { return value.AsDouble(); }
    static void Read(const Json& json, lockstep::FP& value, JsonReading&);
};

/// An id does not give its GUID back, so a reference is written as the id.
template <class T>
struct JsonCodec<lockstep::AssetRef<T>> {
    static Json Write(lockstep::AssetRef<T> reference) { return reference.Id; }

    static void Read(const Json& json, lockstep::AssetRef<T>& reference, JsonReading&) {
        reference.Id = json.IsText() ? lockstep::AssetIdOf(json.AsText()) : FromJson<lockstep::AssetId>(json);
    }
};

}  // namespace fizzwick
