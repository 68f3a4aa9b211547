#pragma once

// Random identifiers, the values of an enum, and searches by pattern and in arrays.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/enum_names.h"
#include "base/text.h"

namespace fizzwick {
inline namespace Util {

struct StringGenerator {
    /// Capital letters and digits.
    static std::string RandomString(int length);
};

}  // namespace Util

struct EnumUtil {
    template <class Enum>
    static std::vector<Enum> GetValues() {
        std::vector<Enum> values;
        for (const EnumMember& member : EnumMembers<Enum>()) values.push_back(static_cast<Enum>(member.value));
        return values;
    }
};

namespace Veldar {

struct Util {
    /// The text itself, if the regular expression matches anywhere in it.
    static std::optional<std::string> CheckStringValid(const std::string& text, const std::string& regex, bool warning);

    /// The first item whose text form contains the term, or null.
    template <class T>
    static const T* FindInArray(const std::vector<T>& items, std::string_view searchTerm) {
        const auto found =
            std::ranges::find_if(items, [&](const T& item) { return Contains(TextOf(item), searchTerm); });
        return found == items.end() ? nullptr : &*found;
    }

    /// The index of the first equal item, or -1.
    template <class T>
    static int FindInArray(const std::vector<T>& items, const T& searchItem) {
        const auto found = std::ranges::find(items, searchItem);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

private:
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(item);
        } else {
            return fmt::to_string(item);
        }
    }
};

}  // namespace Veldar
}  // namespace fizzwick
