/*
 * Works on text as bytes, with case changes limited to A-Z and a-z, and converts between UTF-8 and
 * code points. Trim, Split and SplitWords return views into the caller's text, which must outlive
 * them. DecodeUtf8 and IsValidUtf8 share TakeCharacter, so they agree on what is valid.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>

namespace fizzwick {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// Takes one character off the front, or one byte when there is no valid character.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the length of the sequence, and 0 means plain ASCII. For C3
    // A9 it is 2: the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single one bit marks a continuation byte, which cannot lead. Just the lead is gone at this
    // point, so after a failure decoding resumes at the very next byte.
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses surrogates and overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    if (!IsCharacter(code) || EncodedLength(code) != length) return std::nullopt;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The last word runs to the end of the text, since substr accepts npos as its length.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result.push_back(TakeCharacter(text).value_or(kReplacementCharacter));
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = kReplacementCharacter;
        int following = EncodedLength(code) - 1;
        // The lead carries the top bits and each following byte six more: U+20AC has two
        // following, so it becomes E2 82 AC.
        result.push_back(static_cast<char>(kLeads[following] | code >> 6 * following));
        while (following-- > 0) result.push_back(static_cast<char>(0x80 | (code >> 6 * following & 0x3F)));
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

}  // namespace fizzwick
