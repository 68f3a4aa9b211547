/*
 * Shapes text through the typesetter, measures words and draws them from lazily opened font files.
 * Word widths are cached per typeface at size 1, so one entry serves all sizes. Rendering a whole
 * text shapes it, draws each word and stamps it onto a transparent page.
 */
#include "engine/render/text/fonts.h"

#include "base/text.h"
#include "engine/render/text/typesetter.h"

namespace fizzwick {
namespace {

constexpr size_t kMostMeasuresKept = 20'000;

// Keeps the stronger alpha instead of blending, so a faint edge cannot weaken a letter already
// there: 80 over 200 leaves 200. The loop bounds clip whatever falls off the page.
void Stamp(Bitmap& page, const Bitmap& letters, glm::ivec2 at, Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
    for (int y = std::max(0, -at.y); y < std::min(letters.Height(), page.Height() - at.y); ++y) {
        for (int x = std::max(0, -at.x); x < std::min(letters.Width(), page.Width() - at.x); ++x) {
            const uint8_t alpha = byte(color.a * static_cast<float>(letters.At(x, y).a) / 255);
            Pixel& pixel = page.At(at.x + x, at.y + y);
            if (alpha > pixel.a) pixel = {byte(color.r), byte(color.g), byte(color.b), alpha};
        }
    }
}

}  // namespace

ShapedText Fonts::Shape(std::string_view text, const TextFormat& format) {
    ++shapeCount_;
    return Typesetter(*this, text, format).Fit();
}

Bitmap Fonts::Render(std::string_view text, const TextFormat& format, float pixelsPerUnit) {
    const ShapedText shaped = Shape(text, format);
    // At type size 32 the margin is 4 units on each side, so the page is 8 units wider and higher
    // than the text.
    const float margin = format.style.size / 8;
    const glm::ivec2 size(glm::ceil((shaped.size + 2 * margin) * pixelsPerUnit));
    Bitmap page(size.x, size.y, {255, 255, 255, 0});
    for (const ShapedWord& word : shaped.words) {
        const Lettering lettering = Draw(word, pixelsPerUnit);
        // Only the word's origin is rounded. The lettering's offsets are whole pixels already.
        const glm::ivec2 origin(glm::round((word.origin + margin) * pixelsPerUnit));
        Stamp(page, lettering.bitmap, origin + glm::ivec2(lettering.left, lettering.top), word.color.value_or(Color{}));
    }
    return page;
}

// Walks the line's letters and the shaped words side by side, so `shaped` must come from this very
// line. For "ab c" it gives five positions: the start and one after each letter, the space
// included.
std::vector<float> Fonts::CaretPositions(std::string_view line, const ShapedText& shaped, const TextStyle& style) {
    std::vector<float> positions{0};
    auto word = shaped.words.begin();
    std::string begun;
    for (const char32_t letter : DecodeUtf8(line)) {
        // Spaces are not looked for in the words. Each moves the caret on by the width of a space,
        // as do letters left over once the words run out.
        if (letter == U' ' || word == shaped.words.end()) {
            positions.push_back(positions.back() + Measure(" ", style.face).width * style.size);
            continue;
        }
        begun += EncodeUtf8({&letter, 1});
        // Measures the whole beginning of the word rather than adding up letters, so kerning is
        // included.
        positions.push_back(word->origin.x + File(word->face).Width(begun) * word->size);
        // Both sizes are in bytes, so letters of several bytes still end the word at the right
        // place.
        if (begun.size() < word->text.size()) continue;
        begun.clear();
        ++word;
    }
    return positions;
}

Lettering Fonts::Draw(const ShapedWord& word, float pixelsPerUnit) {
    return File(word.face).Draw(word.text, word.size * pixelsPerUnit, word.italic);
}

Fonts::WordMeasure Fonts::Measure(const std::string& word, Typeface face) {
    auto& known = measures_[static_cast<size_t>(face)];
    if (const auto found = known.find(word); found != known.end()) return found->second;
    // A full cache is emptied at once. Results are returned by value, so callers keep theirs.
    if (known.size() >= kMostMeasuresKept) known.clear();

    // `known` still belongs to the face asked for, so the fallback's measure is found under that
    // face next time.
    if (!File(face).HasLettersOf(word)) face = Typeface::Fallback;
    return known[word] = {face, File(face).Width(word)};
}

FontFile& Fonts::File(Typeface face) {
    std::optional<FontFile>& file = files_[static_cast<size_t>(face)];
    // Opened on first use and then kept, so a missing font throws only when it is needed.
    if (!file) file.emplace(face);
    return *file;
}

}  // namespace fizzwick
