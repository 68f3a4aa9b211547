#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text/font_file.h"
#include "engine/render/text/shaped_text.h"

namespace fizzwick {

/// Measures, shapes and draws text. Reached as `app.Get<Fonts>()`; it needs no display.
class Fonts {
public:
    /// A line's height over its type size.
    static constexpr float kLineSpacing = 1.25f;

    ShapedText Shape(std::string_view text, const TextFormat& format);

    /// A whole text as one picture, white where no tag colours it. The text's box lies in the middle, with a clear
    /// margin all round for the accents that reach beyond it.
    Bitmap Render(std::string_view text, const TextFormat& format, float pixelsPerUnit = 1);

    /// Where a caret stands before each letter of a plain line, and after the last. `shaped` is that line's shape.
    std::vector<float> CaretPositions(std::string_view line, const ShapedText& shaped, const TextStyle& style);

    Lettering Draw(const ShapedWord& word, float pixelsPerUnit);

    struct WordMeasure {
        Typeface face;  ///< The one asked for, or the fallback.
        float width;    ///< At size 1.
    };
    WordMeasure Measure(const std::string& word, Typeface face);
    float CapitalHeight(Typeface face) { return File(face).CapitalHeight(); }

    /// How many texts have been shaped so far. It stands still while a menu is idle.
    int ShapeCount() const { return shapeCount_; }

private:
    static constexpr size_t kFaceCount = static_cast<size_t>(Typeface::Fallback) + 1;

    FontFile& File(Typeface face);

    std::array<std::optional<FontFile>, kFaceCount> files_;
    std::array<std::unordered_map<std::string, WordMeasure>, kFaceCount> measures_;
    int shapeCount_ = 0;
};

}  // namespace fizzwick
