#include "server/accounts/name_folding.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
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

/// ICU's functions that write into a buffer, given it and its size, which say how much they need when it is too small.
template <class Write>
std::u16string Written(const std::u16string& text, const char* step, Write write) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string result(text.size() * 4 + 16, u'\0');
    int32_t length = write(result.data(), static_cast<int32_t>(result.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<size_t>(length));
        status = U_ZERO_ERROR;
        length = write(result.data(), length, status);
    }
    if (status != U_STRING_NOT_TERMINATED_WARNING) Check(status, step);
    result.resize(static_cast<size_t>(length));
    return result;
}

std::u16string Compatible(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    Check(status, "the compatibility forms");
    return Written(text, "normalising", [&](UChar* into, int32_t capacity, UErrorCode& error) {
        return unorm2_normalize(nfkc, text.data(), static_cast<int32_t>(text.size()), into, capacity, &error);
    });
}

std::u16string CaseFolded(const std::u16string& text) {
    return Written(text, "the case folding", [&](UChar* into, int32_t capacity, UErrorCode& error) {
        return u_strFoldCase(into, capacity, text.data(), static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT,
                             &error);
    });
}

std::u16string Capitals(const std::u16string& text) {
    return Written(text, "the capitals", [&](UChar* into, int32_t capacity, UErrorCode& error) {
        return u_strToUpper(into, capacity, text.data(), static_cast<int32_t>(text.size()), "", &error);
    });
}

/// A small capital, which the confusables leave as it is, as the capital that it shows: the letter that Unicode names
/// "LATIN LETTER SMALL CAPITAL A" is taken for "LATIN CAPITAL LETTER A".
UChar32 AsCapital(UChar32 character) {
    if (character < 0x80) return character;
    constexpr std::string_view kSmallCapital = " LETTER SMALL CAPITAL ";
    std::array<char, 128> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(character, U_UNICODE_CHAR_NAME, name.data(), name.size(), &status);
    if (U_FAILURE(status) || length <= 0) return character;
    const std::string_view named(name.data(), static_cast<size_t>(length));
    const size_t at = named.find(kSmallCapital);
    if (at == std::string_view::npos) return character;
    const std::string capital =
        std::string(named.substr(0, at)) + " CAPITAL LETTER " + std::string(named.substr(at + kSmallCapital.size()));
    const UChar32 found = u_charFromName(U_UNICODE_CHAR_NAME, capital.c_str(), &status);
    return U_SUCCESS(status) ? found : character;
}

std::u16string SmallCapitalsAsCapitals(const std::u16string& text) {
    std::u16string result;
    ForEachCharacter(text, [&](UChar32 character) {
        UChar units[2];
        int32_t length = 0;
        U16_APPEND_UNSAFE(units, length, AsCapital(character));
        result.append(units, static_cast<size_t>(length));
    });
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
    return Written(text, "the skeleton", [&](UChar* into, int32_t capacity, UErrorCode& error) {
        return uspoof_getSkeleton(&SpoofChecker(), 0, text.data(), static_cast<int32_t>(text.size()), into, capacity,
                                  &error);
    });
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
    // The skeleton comes before the case is folded, which would make a capital I, which looks like a small L, a small
    // i, which does not. A small letter's capital is folded too, so that "MIKE" is "Mike" as well as "MlKE".
    const std::u16string looks = CaseFolded(Skeleton(OneSpaced(SmallCapitalsAsCapitals(Compatible(visible)))));
    return ToUtf8(CaseFolded(Skeleton(Capitals(looks))));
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

namespace {

/// Of one kind of name: its column, and that of its key.
template <class Names>
void KeyStoredNames(Store& store, const Names& names) {
    const std::vector<Row> rows = store.Query(names.all);
    // Keys that another way of folding left are made afresh, all at once, so that the first holder keeps its own.
    const bool stale = std::ranges::any_of(rows, [](const Row& row) {
        const auto key = row.Optional<std::string>(2);
        return key && *key != FoldName(row.Text(1));
    });
    if (stale) store.Run(names.clear);
    for (const Row& row : rows) {
        if (stale || !row.Optional<std::string>(2)) store.Run(names.key, {FoldName(row.Text(1)), row.Text(0)});
    }
}

}  // namespace

void KeyStoredNames(Store& store) {
    struct Names {
        Sql all;
        Sql clear;
        Sql key;
    };
    KeyStoredNames(store, Names{"SELECT id, display_name, display_key FROM players WHERE display_name IS NOT NULL "
                                "ORDER BY created, rowid",
                                "UPDATE players SET display_key = NULL",
                                "UPDATE OR IGNORE players SET display_key = ? WHERE id = ?"});
    KeyStoredNames(store, Names{"SELECT id, username, username_key FROM players WHERE username IS NOT NULL "
                                "ORDER BY created, rowid",
                                "UPDATE players SET username_key = NULL",
                                "UPDATE OR IGNORE players SET username_key = ? WHERE id = ?"});
}

}  // namespace fizzwick::server
