/*
 * Parses vectors and colours from scene text and words the error for an unknown enum member. Text
 * that does not parse ends in an Error.
 */
#include "engine/scene/field_text.h"

#include "engine/scene/app.h"

namespace fizzwick {
namespace detail {

void ThrowNotAMember(std::string_view text, const std::vector<EnumMember>& members) {
    std::string names;
    for (const EnumMember& member : members) names.append(names.empty() ? "" : ", ").append(member.name);
    throw Error("\"{}\" is not one of {}", text, names);
}

Vec4 ParseVector(std::string_view text, size_t size) {
    const std::vector<std::string_view> words = SplitWords(text);
    // One number fills all four components, so "2" serves a vector of any size. Blank text has no
    // words and fails the next check.
    if (words.size() == 1) return Vec4(ParseField<float>(words[0]));
    if (words.size() != size) throw Error("\"{}\" is not {} numbers", text, size);
    Vec4 vector(0);
    for (size_t i = 0; i < size; ++i) vector[static_cast<int>(i)] = ParseField<float>(words[i]);
    return vector;
}

}  // namespace detail

Color FieldText<Color>::Parse(std::string_view text) {
    // The slash is split off before the star, so alpha is applied last: "red*3/0.5" becomes
    // "red*3" with alpha 0.5, and the inner call multiplies red by 3.
    if (const size_t at = text.find('/'); at != std::string_view::npos) {
        return Parse(text.substr(0, at)).WithAlpha(ParseField<float>(text.substr(at + 1)));
    }
    if (const size_t at = text.find('*'); at != std::string_view::npos) {
        return Parse(text.substr(0, at)) * ParseField<float>(text.substr(at + 1));
    }
    text = Trim(text);
    if (text.starts_with('#')) return Color::FromHex(text);

    const auto& colors = AppState<Palette>().colors;
    const auto named = colors.find(text);
    if (named == colors.end()) throw Error("there is no colour \"{}\"", text);
    return named->second;
}

}  // namespace fizzwick
