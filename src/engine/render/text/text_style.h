#pragma once

#include <string_view>

namespace fizzwick {

/// Fallback stands in, word by word, for the letters that Body and Heading lack.
enum class Typeface { Body, Heading, Icons, Fallback };

struct TextStyle {
    Typeface face = Typeface::Body;
    float size = 22;
    bool upper = false;  ///< Shown in capitals.

    /// The theme's text style of that name. Throws if there is none.
    static TextStyle Parse(std::string_view name);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace fizzwick
