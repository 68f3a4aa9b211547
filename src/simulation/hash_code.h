#pragma once

// Hash codes of the frame's records and of events, for tables outside the rules. No rule or checksum may use them.
//
//     std::unordered_map<EntityRefBomb, BombView, HashCode> views;

#include "lockstep/events.h"
#include "lockstep/fields.h"
#include "simulation/state/entity_ref.h"
#include "simulation/types.h"

namespace fizzwick::Simulation {

struct HashCode {
    static constexpr uint32_t kMultiplier = 31;

    uint32_t operator()(EntityRefVuzoraVad ref) const { return OfRef(ref, 35557); }
    uint32_t operator()(EntityRefBomb ref) const { return OfRef(ref, 39401); }
    uint32_t operator()(FP value) const { return static_cast<uint32_t>(value.RawValue); }
    uint32_t operator()(PlayerRef player) const { return static_cast<uint32_t>(player.Index()); }

    /// A number, an array, or a record, whose fields are folded onto a constant of its type.
    template <class T>
    uint32_t operator()(const T& value) const {
        if constexpr (std::is_scalar_v<T>) {
            return static_cast<uint32_t>(value);
        } else {
            uint32_t hash = SeedOf<T>();
            auto fold = [&](std::string_view, const auto& part) { hash = hash * kMultiplier + (*this)(part); };
            if constexpr (lockstep::Record<T>) {
                lockstep::DescribeConst(value, fold);
            } else {
                for (const auto& item : value) fold("", item);
            }
            return hash;
        }
    }

private:
    static uint32_t OfRef(auto ref, uint32_t constant) {
        return static_cast<uint32_t>(ref.Version) + kMultiplier * static_cast<uint32_t>(ref.Index) + constant;
    }

    template <class T>
    static constexpr uint32_t SeedOf() {
        if constexpr (lockstep::EventType<T>) return T::kId;
        return sizeof(T);
    }
};

}  // namespace fizzwick::Simulation
