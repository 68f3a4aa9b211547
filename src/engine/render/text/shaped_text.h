#pragma once

// A text broken into lines and placed word by word. Lengths are in the units of the style's size, y down, so one shape
// serves every resolution.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/text/text_style.h"

namespace fizzwick {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextFormat {
    TextStyle style;
    /// The room there is. A text that would not fit is wrapped and shrunk until it does.
    Vec2 bounds{kUnbounded};
    /// Off: shrinks to stay on one line, and wraps only when it would become too small to read. Words stay whole.
    bool wrap = true;
    /// With wrap off: a text too long for the smallest readable size ends in an ellipsis there, rather than shrinking
    /// further.
    bool ellipsis = false;
    bool rich = true;
    /// Of the lines among themselves: 0 left, 0.5 centred, 1 right.
    float alignment = 0;

    bool operator==(const TextFormat&) const = default;
};

struct ShapedWord {
    std::string text;
    Typeface face = Typeface::Body;
    float size = 0;
    bool italic = false;
    std::optional<Color> color;  ///< From a tag.
    Vec2 origin{0};              ///< The left end of its baseline.
    float width = 0;
};

struct ShapedText {
    std::vector<ShapedWord> words;
    Vec2 size{0};
    int lineCount = 0;
};

}  // namespace fizzwick
