/*
 * Checks a text's length first, then its characters, and throws at the first breach.
 */
#include "server/backend/refusal.h"

#include <algorithm>

#include "base/text.h"

namespace fizzwick::server {

void ExpectText(std::string_view what, std::string_view text, size_t least, size_t most) {
    // Counts code points, not bytes, so "é" is one. Both bounds are inclusive.
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() < least || characters.size() > most) {
        throw Refusal(ErrorCode::InvalidParams, "The {} must have {} to {} characters.", what, least, most);
    }
    // Tabs and line breaks are refused too.
    if (std::ranges::any_of(characters, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); })) {
        throw Refusal(ErrorCode::InvalidParams, "The {} must not contain control characters.", what);
    }
}

}  // namespace fizzwick::server
