#pragma once

// The names of an enum's members, as the compiler knows them, so that no table has to repeat them.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fizzwick {

/// The values among which members are looked for. Specialise it for an enum that has others.
template <class Enum>
constexpr std::pair<int, int> kEnumRange = {std::is_signed_v<std::underlying_type_t<Enum>> ? -8 : 0, 127};

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ReadSpelledValues(std::string_view spelling, int first);

}  // namespace detail

/// In ascending order of value. For an `enum class`.
template <class Enum>
const std::vector<EnumMember>& EnumMembers() {
    static constexpr int kFirst = kEnumRange<Enum>.first;
    static const std::vector<EnumMember> members = []<int... Offsets>(std::integer_sequence<int, Offsets...>) {
        return detail::ReadSpelledValues(detail::SpellValues<static_cast<Enum>(kFirst + Offsets)...>(), kFirst);
    }(std::make_integer_sequence<int, kEnumRange<Enum>.second - kFirst + 1>());
    return members;
}

/// The member's name, or the number of a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// The member with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.name == name) return static_cast<Enum>(member.value);
    }
    return std::nullopt;
}

}  // namespace fizzwick
