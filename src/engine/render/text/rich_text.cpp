/*
 * Turns tagged text into spans that each have one markup, and offers two helpers that give plain
 * strings. ParseRichText walks the text once with a list of open tags: a sound tag changes the
 * list and starts a new span, whose markup is the list merged from oldest to newest. Anything else
 * in angle brackets stays in the text. WithoutTags joins the same spans, so both agree on what
 * counts as a tag.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "engine/render/theme.h"

namespace fizzwick {
namespace {

constexpr float kLargestTagSize = 200;

struct OpenTag {
    std::string_view name;
    TextMarkup markup;
};

// An unknown colour arrives as an Error and leaves as an empty result, which makes the whole tag
// count as plain text.
std::optional<Color> ReadColor(std::string_view value) {
    try {
        return Theme::Get().ColorNamed(value);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<OpenTag> ReadOpeningTag(std::string_view tag) {
    if (tag == "b") return OpenTag{tag, {.bold = true}};
    if (tag == "i") return OpenTag{tag, {.italic = true}};
    if (tag.starts_with("color=")) {
        if (const auto color = ReadColor(tag.substr(6))) return OpenTag{"color", {.color = color}};
    }
    if (tag.starts_with("size=")) {
        const auto size = ParseNumber<float>(tag.substr(5));
        if (size && *size >= 1 && *size <= kLargestTagSize) return OpenTag{"size", {.size = size}};
    }
    return std::nullopt;
}

/// False if `tag` opens nothing and closes nothing.
bool ApplyTag(std::string_view tag, std::vector<OpenTag>& open) {
    if (tag.starts_with('/')) {
        // The search runs from the newest tag back, and tags need not nest: in "<b><i></b>" the
        // closing tag takes out b and leaves i open.
        const auto last = std::ranges::find(open.rbegin(), open.rend(), tag.substr(1), &OpenTag::name);
        if (last == open.rend()) return false;
        // base() of a reverse iterator lies one element behind the one it refers to, hence the
        // step before it.
        open.erase(std::next(last).base());
        return true;
    }
    const auto opened = ReadOpeningTag(tag);
    if (opened) open.push_back(*opened);
    return opened.has_value();
}

TextMarkup Combined(const std::vector<OpenTag>& open) {
    TextMarkup all;
    for (const auto& [name, markup] : open) {
        all.bold |= markup.bold;
        all.italic |= markup.italic;
        // Later tags overwrite earlier ones, so the innermost colour wins, and the outer one
        // returns when it is closed.
        if (markup.color) all.color = markup.color;
        if (markup.size) all.size = markup.size;
    }
    return all;
}

char32_t Capital(char32_t letter) {
    // A stride of 2 serves the runs in which capitals and small letters alternate: 0x103 is 2 past
    // 0x101 and becomes 0x102, while 0x102 is 1 past it and stays.
    struct Run {
        char32_t first, last, distance, stride;
    };
    static constexpr Run kRuns[] = {{U'a', U'z', 32, 1},   {0xE0, 0xF6, 32, 1},   {0xF8, 0xFE, 32, 1},
                                    {0x101, 0x12F, 1, 2},  {0x133, 0x137, 1, 2},  {0x13A, 0x148, 1, 2},
                                    {0x14B, 0x177, 1, 2},  {0x17A, 0x17E, 1, 2},  {0x3B1, 0x3C1, 32, 1},
                                    {0x3C2, 0x3C2, 31, 1}, {0x3C3, 0x3CB, 32, 1}, {0x430, 0x44F, 32, 1},
                                    {0x450, 0x45F, 80, 1}};
    for (const Run& run : kRuns) {
        const bool within = letter >= run.first && letter <= run.last;
        if (within && (letter - run.first) % run.stride == 0) return letter - run.distance;
    }
    return letter;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans(1);
    std::vector<OpenTag> open;
    for (size_t at = 0; at < text.size(); ++at) {
        // Stopping at either bracket lets a stray '<' be text: in "a<<b>" the first is kept and
        // the second opens a tag.
        const size_t end = text[at] == '<' ? text.find_first_of("<>", at + 1) : std::string_view::npos;
        if (end != std::string_view::npos && text[end] == '>' && ApplyTag(text.substr(at + 1, end - at - 1), open)) {
            spans.push_back({"", Combined(open)});
            at = end;
        } else {
            spans.back().text += text[at];
        }
    }
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return spans;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text)) plain += span.text;
    return plain;
}

std::string InCapitals(std::string_view text) {
    // This comes first because Capital gives one letter for one letter and could not make two.
    std::u32string letters = DecodeUtf8(ReplaceAll(text, "ß", "SS"));
    std::ranges::transform(letters, letters.begin(), Capital);
    return EncodeUtf8(letters);
}

}  // namespace fizzwick
