#pragma once

// Small operations on text. Case is ASCII case: these are for keys and names, not for what a player reads.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fizzwick {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// None unless the whole text is a decimal number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    // from_chars reads up to `end`, so the text needs no terminator.
    const auto [stop, error] =
        std::from_chars(text.data(), end, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// Anything that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace fizzwick
