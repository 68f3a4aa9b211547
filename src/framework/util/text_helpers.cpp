/*
 * Draws random identifiers from the shared RandomGenerator and checks texts against patterns.
 */
#include "framework/util/text_helpers.h"

#include <regex>

#include "base/log.h"
#include "framework/util/random_generator.h"

namespace fizzwick {

std::string StringGenerator::RandomString(int length) {
    return RandomGenerator::Instance()->NextText(length, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

std::optional<std::string> Veldar::Util::CheckStringValid(const std::string& text, const std::string& regex,
                                                          bool warning) {
    // A pattern needs ^ and $ to cover the whole text. A malformed one throws std::regex_error,
    // whatever warning says.
    if (std::regex_search(text, std::regex(regex))) return text;
    if (warning) LogError("Not a valid string: {}", text);
    return std::nullopt;
}

}  // namespace fizzwick
