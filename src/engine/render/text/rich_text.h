#pragma once

// The tags that a text may hold: <b>, <i>, <color=#RRGGBB> (or a theme colour's name) and <size=12>. Players' names end
// up in texts, so nothing here fails: whatever is not a sound tag is shown as it stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace fizzwick {

struct TextMarkup {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;
};

struct TextSpan {
    std::string text;
    TextMarkup markup;
};

std::vector<TextSpan> ParseRichText(std::string_view text);

/// The text as a player reads it.
std::string WithoutTags(std::string_view text);

/// Upper case for the Latin, Greek and Cyrillic alphabets.
std::string InCapitals(std::string_view text);

}  // namespace fizzwick
