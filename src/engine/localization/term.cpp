/*
 * Checks a key against the loaded terms when it is parsed, but looks up its text on every call, so
 * the text follows the current language.
 */
#include "engine/localization/term.h"

#include "base/error.h"
#include "engine/localization/localization.h"

namespace fizzwick {

Term Term::Parse(std::string_view key) {
    if (!key.empty() && !Localization::Current().HasTerm(key)) {
        throw Error("there is no term \"{}\" in assets/texts/{}/", key, Localization::kBaseLanguage);
    }
    Term term;
    term.key_ = key;
    return term;
}

std::string Term::Text() const {
    return key_.empty() ? std::string() : Translate(key_);
}

}  // namespace fizzwick
