#pragma once

// The look that all screens share, as assets/theme.xml gives it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/render/text/text_style.h"

namespace fizzwick {

struct MarkupElement;

struct ButtonStyle {
    Color face;
    Color ink;
    TextStyle text;
    bool flat = false;  ///< Without lip and gloss: a card or a row of a list.

    /// The theme's button style of that name. Throws if there is none.
    static ButtonStyle Parse(std::string_view name);
};

class Theme {
public:
    /// The game's theme, read on first use.
    static const Theme& Get();

    /// Throws an Error with file and line.
    explicit Theme(const std::filesystem::path& file);

    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

    /// These three throw an Error that lists the names there are. A colour may also be given as "#RRGGBB".
    Color ColorNamed(std::string_view name) const;
    const TextStyle& TextStyleNamed(std::string_view name) const;
    const ButtonStyle& ButtonStyleNamed(std::string_view name) const;

    Color night, glow, panel, raised, text, muted, action, accent, good, danger, rare;

    float corner = 0;
    float lip = 0;
    float controlHeight = 0;
    float iconSize = 0;
    float smallestText = 0;
    float focusGap = 0;
    float focusWidth = 0;

private:
    void Add(const MarkupElement& element);

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextStyle, std::less<>> textStyles_;
    std::map<std::string, ButtonStyle, std::less<>> buttonStyles_;
};

}  // namespace fizzwick
