#include "server/accounts/name_folding.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "server/backend/refusal.h"
#include "server/store/store.h"

namespace fizzwick::server {
namespace {

using services::ErrorCode;

void Check(UErrorCode status, const char* step) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(step) + ": " + u_errorName(status));
}

/// Ill-formed bytes become U+FFFD, unless `strict`, when they give none.
std::optional<std::u16string> ToUtf16(std::string_view text, bool strict) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const auto convert = [&](UChar* into, int32_t capacity) {
        status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(into, capacity, &length, text.data(), static_cast<int32_t>(text.size()),
                             strict ? U_SENTINEL : 0xFFFD, nullptr, &status);
    };
    convert(nullptr, 0);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::u16string result(static_cast<size_t>(length), u'\0');
    convert(result.data(), length);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
    return result;
}

std::string ToUtf8(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    std::string result(static_cast<size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), length, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_STRING_NOT_TERMINATED_WARNING) Check(status, "to UTF-8");
    return result;
}

bool Invisible(UChar32 character) {
    switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE: return true;
        default:
            // The braille blank is a symbol that shows as nothing, and no folding makes it a space.
            return character == 0x2800 || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                   u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL);
    }
}

template <class Each>
void ForEachCharacter(const std::u16string& text, Each each) {
    for (int32_t at = 0; at < static_cast<int32_t>(text.size());) {
        UChar32 character = 0;
        U16_NEXT(text.data(), at, static_cast<int32_t>(text.size()), character);
        each(character);
    }
}

std::u16string Normalized(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* folding = unorm2_getNFKCCasefoldInstance(&status);
    Check(status, "the case folding");
    std::u16string result(text.size() * 4 + 16, u'\0');
    const int32_t length = unorm2_normalize(folding, text.data(), static_cast<int32_t>(text.size()), result.data(),
                                            static_cast<int32_t>(result.size()), &status);
    Check(status, "normalising");
    result.resize(static_cast<size_t>(length));
    return result;
}

/// Every space is one space, and there are none at the ends.
std::u16string OneSpaced(const std::u16string& text) {
    std::u16string result;
    ForEachCharacter(text, [&](UChar32 character) {
        if (u_isUWhiteSpace(character)) {
            if (!result.empty() && result.back() != u' ') result.push_back(u' ');
            return;
        }
        UChar units[2];
        int32_t length = 0;
        U16_APPEND_UNSAFE(units, length, character);
        result.append(units, static_cast<size_t>(length));
    });
    if (!result.empty() && result.back() == u' ') result.pop_back();
    return result;
}

/// Safe on any thread once made: the skeleton only reads it.
const USpoofChecker& SpoofChecker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        Check(status, "the spoof checker");
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(opened, &uspoof_close);
    }();
    return *checker;
}

std::u16string Skeleton(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string result(text.size() * 4 + 16, u'\0');
    int32_t length = uspoof_getSkeleton(&SpoofChecker(), 0, text.data(), static_cast<int32_t>(text.size()),
                                        result.data(), static_cast<int32_t>(result.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<size_t>(length));
        status = U_ZERO_ERROR;
        length = uspoof_getSkeleton(&SpoofChecker(), 0, text.data(), static_cast<int32_t>(text.size()), result.data(),
                                    length, &status);
    }
    if (status != U_STRING_NOT_TERMINATED_WARNING) Check(status, "the skeleton");
    result.resize(static_cast<size_t>(length));
    return result;
}

}  // namespace

std::string FoldName(std::string_view name) {
    std::u16string visible;
    ForEachCharacter(*ToUtf16(name, false), [&](UChar32 character) {
        if (Invisible(character)) return;
        UChar units[2];
        int32_t length = 0;
        U16_APPEND_UNSAFE(units, length, character);
        visible.append(units, static_cast<size_t>(length));
    });
    return ToUtf8(Skeleton(OneSpaced(Normalized(visible))));
}

void ExpectVisibleName(std::string_view what, std::string_view name) {
    const std::optional<std::u16string> text = ToUtf16(name, true);
    if (!text) throw Refusal(ErrorCode::InvalidParams, "The {} is not readable text.", what);
    bool invisible = false;
    ForEachCharacter(*text, [&](UChar32 character) { invisible = invisible || Invisible(character); });
    if (invisible) {
        throw Refusal(ErrorCode::InvalidParams,
                      "The {} must not contain invisible characters, nor ones that turn the direction of writing.",
                      what);
    }
}

void KeyStoredNames(Store& store) {
    for (const Row& row : store.Query("SELECT id, display_name FROM players "
                                      "WHERE display_name IS NOT NULL AND display_key IS NULL ORDER BY created, id")) {
        store.Run("UPDATE OR IGNORE players SET display_key = ? WHERE id = ?", {FoldName(row.Text(1)), row.Text(0)});
    }
    for (const Row& row : store.Query("SELECT id, username FROM players "
                                      "WHERE username IS NOT NULL AND username_key IS NULL ORDER BY created, id")) {
        store.Run("UPDATE OR IGNORE players SET username_key = ? WHERE id = ?", {FoldName(row.Text(1)), row.Text(0)});
    }
}

}  // namespace fizzwick::server
