#pragma once

// How plain values are written in scene files.

#include <map>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/text.h"
#include "engine/math.h"

namespace fizzwick {

/// The colours that have names, which the theme fills in.
struct Palette {
    std::map<std::string, Color, std::less<>> colors;
};

/// `static T Parse(std::string_view)`, which throws Error. A class of ours simply has that function itself.
template <class T>
struct FieldText;

template <class T>
concept HasFieldText = requires(std::string_view text) { FieldText<T>::Parse(text); };

template <HasFieldText T>
T ParseField(std::string_view text) {
    return FieldText<T>::Parse(text);
}

namespace detail {
[[noreturn]] void ThrowNotAMember(std::string_view text, const std::vector<EnumMember>& members);
Vec4 ParseVector(std::string_view text, size_t size);
}  // namespace detail

template <class T>
    requires requires(std::string_view text) {
        { T::Parse(text) } -> std::same_as<T>;
    }
struct FieldText<T> {
    static T Parse(std::string_view text) { return T::Parse(text); }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct FieldText<T> {
    static T Parse(std::string_view text) {
        if constexpr (std::same_as<T, bool>) {
            if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
            return text == "true";
        } else {
            if (const std::optional<T> number = ParseNumber<T>(Trim(text))) return *number;
            throw Error("\"{}\" is not a {}number that fits", text, std::integral<T> ? "whole " : "");
        }
    }
};

/// A member's name, in any case.
template <class T>
    requires std::is_enum_v<T>
struct FieldText<T> {
    static T Parse(std::string_view text) {
        if (const std::optional<T> exact = ParseEnum<T>(text)) return *exact;
        for (const EnumMember& member : EnumMembers<T>()) {
            if (EqualsIgnoringCase(member.name, text)) return static_cast<T>(member.value);
        }
        detail::ThrowNotAMember(text, EnumMembers<T>());
    }
};

template <>
struct FieldText<std::string> {
    static std::string Parse(std::string_view text) { return std::string(text); }
};

/// "1 2 3", or one number for all.
template <glm::length_t Size>
struct FieldText<glm::vec<Size, float>> {
    static glm::vec<Size, float> Parse(std::string_view text) { return detail::ParseVector(text, Size); }
};

/// Three angles, as FromEuler takes them.
template <>
struct FieldText<Quat> {
    static Quat Parse(std::string_view text) { return FromEuler(detail::ParseVector(text, 3)); }
};

/// "#RRGGBB", "#RRGGBBAA" or a name from the Palette; then "*3" for a glow, then "/0.5" for alpha.
template <>
struct FieldText<Color> {
    static Color Parse(std::string_view text);
};

}  // namespace fizzwick
