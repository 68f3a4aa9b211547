#pragma once

// Handles to entities. A slot's version rises whenever it is taken or freed, so a stale handle resolves to nothing.

#include "base/enum_names.h"
#include "base/error.h"

namespace fizzwick::Simulation {

enum class EntityTypes : int32_t { None = 0, VuzoraVad = 1, Bomb = 2 };

/// All zero is none.
struct EntityRef {
    int32_t Index = 0;
    int32_t Version = 0;
    EntityTypes Type = EntityTypes::None;

    friend constexpr auto operator<=>(EntityRef, EntityRef) = default;

    void Describe(auto& field) {
        field("Index", Index);
        field("Version", Version);
        field("Type", Type);
    }
};

/// A handle to an entity of one kind. All zero is none.
template <EntityTypes Kind>
struct TypedEntityRef {
    int32_t Index = 0;
    int32_t Version = 0;

    /// Throws Error for a handle of the other kind.
    static TypedEntityRef From(EntityRef ref) {
        if (ref.Type == EntityTypes::None) return {};
        if (ref.Type == Kind) return {ref.Index, ref.Version};
        throw Error("entity_ref can't be converted to EntityRef{}, it has type {}", EnumName(Kind), EnumName(ref.Type));
    }

    constexpr operator EntityRef() const { return {Index, Version, Kind}; }
    constexpr bool IsNone() const { return Index == 0 && Version == 0; }

    friend constexpr auto operator<=>(TypedEntityRef, TypedEntityRef) = default;

    void Describe(auto& field) {
        field("Index", Index);
        field("Version", Version);
    }
};

using EntityRefVuzoraVad = TypedEntityRef<EntityTypes::VuzoraVad>;
using EntityRefBomb = TypedEntityRef<EntityTypes::Bomb>;

}  // namespace fizzwick::Simulation
