/*
 * Measures and draws text with SDL_ttf. Each typeface is opened twice: one handle stays at a large
 * fixed size for measuring, the other is resized to suit each drawing. Drawing renders a line,
 * cuts away its empty border and works out where the rest sits relative to the baseline.
 */
#include "engine/render/text/font_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace fizzwick {
namespace {

// Indexed by the value of `Typeface`, so the order must match that enum.
constexpr const char* kFiles[] = {"body.ttf", "heading.otf", "icons.ttf", "fallback.ttf"};

// SDL_ttf measures in whole pixels, so measuring is done at a size where a pixel does not matter.
constexpr int kMeasuringSize = 512;

// It also takes whole points only. At a quarter of the usual 72 dots per inch, a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its starts and stops, so each font file can hold one of these. A copy would stop
// it once too often, so copying is ruled out.
struct Library {
    Library() {
        if (TTF_Init() != 0) throw Error("cannot start the font library: {}", TTF_GetError());
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

FontHandle Open(Typeface face, int hinting) {
    const std::filesystem::path file = GeneratedPath("fonts") / kFiles[static_cast<int>(face)];
    FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) ThrowBrokenInstall(file, TTF_GetError());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox BoxOf(TTF_Font* font, char32_t letter) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, letter, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Rows lie `pitch` bytes apart, which may be more than the width takes up.
    const auto* row = static_cast<const std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    // Blended text comes as 32-bit ARGB, with alpha in the top byte.
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

// Finds the smallest box that holds all visible pixels. `right` and `bottom` lie one past the last
// of them: ink in columns 3 to 7 gives left 3, right 8 and width 5.
Lettering CutOut(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Needs no maximum, as y only grows.
            bottom = y + 1;
        }
    }
    // Nothing was visible, as with a lone space.
    if (right <= left) return {};

    Lettering lettering{Bitmap(right - left, bottom - top), left, top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            lettering.bitmap.At(x - left, y - top) = {255, 255, 255, AlphaAt(surface, x, y)};
        }
    }
    return lettering;
}

}  // namespace

// `library` is declared first, so it starts before the fonts open and stops only after they have
// closed.
struct FontFile::Handles {
    explicit Handles(Typeface face)
        : measuring(Open(face, TTF_HINTING_NONE)),
          drawing(Open(face, face == Typeface::Icons ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL)) {}

    Library library;
    FontHandle measuring;
    FontHandle drawing;
    int drawingPoints = 0;
};

FontFile::FontFile(Typeface face) : handles_(std::make_unique<Handles>(face)) {}

FontFile::~FontFile() = default;

bool FontFile::HasLettersOf(std::string_view text) const {
    // An empty text passes.
    return std::ranges::all_of(DecodeUtf8(text), [this](char32_t letter) {
        return TTF_GlyphIsProvided32(handles_->measuring.get(), letter) != 0;
    });
}

float FontFile::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(handles_->measuring.get(), text.c_str(), &width, nullptr);
    // A text 256 pixels wide at the measuring size of 512 gives 0.5, which a caller multiplies by
    // its type size.
    return static_cast<float>(width) / kMeasuringSize;
}

float FontFile::CapitalHeight() const {
    return static_cast<float>(BoxOf(handles_->measuring.get(), U'H').top) / kMeasuringSize;
}

Lettering FontFile::Draw(const std::string& text, float pixelSize, bool italic) {
    TTF_Font* font = handles_->drawing.get();
    // Rounds to a quarter of a pixel: 13.3 pixels become 53 points, or 13.25 pixels. The least is
    // 4 points, one whole pixel.
    const int points = std::max(kPointsPerPixel, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    // The size is set only when it changes, and the exchange records the new one in the same step.
    if (std::exchange(handles_->drawingPoints, points) != points) {
        TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
    }
    // Set on each call, because the handle keeps the style of the last drawing.
    TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);

    const Surface surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // SDL_ttf makes room for what juts out to the left or above the ascent, and does not say how much.
    const std::u32string letters = DecodeUtf8(text);
    // Finds the baseline's row in the surface. With an ascent of 40 and an accented capital
    // reaching 46, it lies 46 rows down.
    int baseline = TTF_FontAscent(font);
    for (const char32_t letter : letters) baseline = std::max(baseline, BoxOf(font, letter).top);

    Lettering lettering = CutOut(*surface);
    // If the first letter starts 2 pixels left of the pen, the surface does too, so its columns
    // shift by -2.
    lettering.left += std::min(0, BoxOf(font, letters.front()).left);
    // Negative above the baseline: ink from row 10 with the baseline at 46 gives -36.
    lettering.top -= baseline;
    return lettering;
}

}  // namespace fizzwick
