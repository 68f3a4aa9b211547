#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/text/text_style.h"

namespace fizzwick {

/// White letters on nothing, cut to their outline.
struct Lettering {
    Bitmap bitmap;
    /// The bitmap's top left corner, in pixels from the left end of the baseline.
    int left = 0;
    int top = 0;
};

/// One open typeface. Measures are fractions of the type size, so they hold at every resolution.
class FontFile {
public:
    /// Throws if the font is missing.
    explicit FontFile(Typeface face);
    ~FontFile();

    bool HasLettersOf(std::string_view text) const;
    float Width(const std::string& text) const;
    float CapitalHeight() const;

    Lettering Draw(const std::string& text, float pixelSize, bool italic = false);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
};

}  // namespace fizzwick
