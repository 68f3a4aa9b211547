#pragma once

// Read-only data that the rules use. Frames refer to an asset by its id, people and messages by its GUID.

#include <cstdint>
#include <string>
#include <string_view>

namespace fizzwick {
class JsonMembers;
}

namespace fizzwick::lockstep {

class AssetTypes;

/// 0 is none.
using AssetId = int32_t;

/// An id follows from the GUID alone (FNV-1a), so it is the same on every peer, whatever was loaded and in which order.
constexpr AssetId AssetIdOf(std::string_view guid) {
    if (guid.empty()) return 0;
    uint32_t hash = 2166136261;
    for (const char letter : guid) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return static_cast<AssetId>(hash % INT32_MAX + 1);
}

class AssetObject {
public:
    virtual ~AssetObject() = default;

    /// Lists the asset's own JSON members (asset_database.h). Throw FormatError, here or in Loaded, to refuse them.
    virtual void Members(JsonMembers&) {}

    /// Runs once, after the members were read. With `types` an asset can make the ones nested in it.
    virtual void Loaded(const AssetTypes& /*types*/) {}

    std::string Guid;
    AssetId Id = 0;
};

/// Plain data that names an asset of type T; AssetDatabase::Find resolves it.
template <class T>
struct AssetRef {
    AssetId Id = 0;

    constexpr AssetRef() = default;
    constexpr explicit AssetRef(std::string_view guid) : Id(AssetIdOf(guid)) {}
    constexpr AssetRef(const T* asset) : Id(asset ? asset->Id : 0) {}

    constexpr bool IsValid() const { return Id != 0; }
    friend constexpr bool operator==(AssetRef, AssetRef) = default;

    void Describe(auto& field) { field("Id", Id); }
};

}  // namespace fizzwick::lockstep
