#pragma once

#include <algorithm>

#include "lockstep/asset_database.h"
#include "lockstep/fields.h"
#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

/// Walks a record that came from outside, and throws FormatError at the first field whose value no match could hold:
/// an unknown enumerator, a number so large that sums of it could overflow, a handle beyond its pool, a missing asset.
class FieldCheck {
public:
    /// `limit` bounds whole and fixed-point numbers. Without `assets`, references to assets pass unchecked.
    FieldCheck(std::string_view what, int limit, const lockstep::AssetDatabase* assets = nullptr)
        : what_(what), limit_(limit), assets_(assets) {}

    void operator()(std::string_view name, const auto& value) {
        if (!MayHoldAnything(name) && !Accepts(name, value)) Fail(name);
    }

    void Expect(bool sound, std::string_view name) const {
        if (!sound) Fail(name);
    }

private:
    /// The rules only copy and compare these.
    static bool MayHoldAnything(std::string_view name) {
        constexpr std::array<std::string_view, 8> kNames = {
            "Seed", "GameMode", "RecordingFlags", "Map", "BotRandomNumbers", "botNameIndex", "AreaID", "TutorialPhase"};
        return std::ranges::find(kNames, name) != kNames.end();
    }

    [[noreturn]] void Fail(std::string_view name) const { throw FormatError("{}: {} is out of range", what_, name); }

    bool Accepts(std::string_view, std::unsigned_integral auto) const { return true; }
    bool Accepts(std::string_view, const std::string&) const { return true; }
    bool Accepts(std::string_view, PlayerRef) const { return true; }
    bool Accepts(std::string_view, int32_t value) const { return value >= -limit_ && value <= limit_; }
    bool Accepts(std::string_view, FP value) const { return value >= -limit_ && value <= limit_; }
    bool Accepts(std::string_view, Direction value) const { return Without(value, Direction::All) == Direction::None; }

    bool Accepts(std::string_view, Point point) const {
        return std::ranges::all_of(std::array{point.X, point.Y}, [](int at) { return at >= -1000 && at <= 1000; });
    }

    template <lockstep::Enumeration T>
    bool Accepts(std::string_view, T value) const {
        const auto& members = EnumMembers<T>();
        return std::ranges::find(members, static_cast<int>(value), &EnumMember::value) != members.end();
    }

    template <EntityTypes Kind>
    bool Accepts(std::string_view, const TypedEntityRef<Kind>& ref) const {
        return ref.Index >= 0 && ref.Index < 64 && ref.Version >= 0;
    }

    template <class T>
    bool Accepts(std::string_view, const AssetRef<T>& ref) const {
        return !assets_ || !ref.IsValid() || assets_->Find(ref);
    }

    /// A record or a list.
    template <class T>
        requires std::is_class_v<T>
    bool Accepts(std::string_view name, const T& parts) const {
        if constexpr (lockstep::Record<T>) {
            FieldCheck inner = *this;
            lockstep::DescribeConst(parts, inner);
            return true;
        } else {
            return std::ranges::all_of(parts, [&](const auto& item) { return Accepts(name, item); });
        }
    }

    std::string_view what_;
    int limit_;
    const lockstep::AssetDatabase* assets_;
};

}  // namespace fizzwick::Simulation
