#pragma once

#include <locale>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/signal.h"
#include "engine/localization/term_table.h"

namespace fizzwick {

class App;
class Preferences;

/// The texts that the player reads, by term ("Shared/PlayText"), in the current language. A language is a folder of
/// assets/texts/; see docs/localization.md.
class Localization {
public:
    /// Has every term, and stands in where another language lacks one.
    static constexpr std::string_view kBaseLanguage = "English";

    /// Starts in the language that was set last, else the system's, else English.
    explicit Localization(App& app);

    static Localization& Current();

    /// The folders' names, English first.
    const std::vector<std::string>& Languages() const { return languages_; }
    /// What a language calls itself: "Deutsch".
    std::string NativeName(std::string_view language) const;

    const std::string& Language() const { return language_; }
    /// Remembered for the next start. A language that we do not have gives a warning and changes nothing.
    void SetLanguage(std::string_view language);

    /// Raised after the language has changed.
    Signal<> OnLocalizeEvent;
    /// Counts the changes of language, so that a text made from terms knows when to be made again.
    int Generation() const { return generation_; }

    bool HasTerm(std::string_view term) const { return Find(term, language_) != nullptr; }
    /// A term that does not exist reads as itself, and is logged as an error once.
    const std::string& Translate(std::string_view term) const;
    /// With {0}, {1}, ... filled in.
    std::string Format(std::string_view term, fmt::format_args arguments) const;
    /// The language's decimal mark and thousands separator, for `FormatNumber`.
    const std::locale& NumberLocale() const { return numberLocales_.at(language_); }

    /// Adds the terms of a text in the files' format, for tests.
    void AddTerms(std::string_view language, std::string_view text);

private:
    const std::string* Find(std::string_view term, std::string_view language) const;
    std::string StartLanguage(std::string_view systemCode) const;

    Preferences& preferences_;
    std::map<std::string, TermTable, std::less<>> tables_;
    std::map<std::string, std::locale, std::less<>> numberLocales_;
    std::vector<std::string> languages_;
    std::string language_;
    int generation_ = 0;
    mutable std::set<std::string, std::less<>> missing_;
};

/// The term's text in the current language, with {0}, {1}, ... filled from the arguments, if there are any.
template <class... Args>
std::string Translate(std::string_view term, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Localization::Current().Translate(term);
    } else {
        return Localization::Current().Format(term, fmt::make_format_args(args...));
    }
}

/// Numbers for the player to read, with the current language's marks wherever the pattern says `L`:
/// FormatNumber("{:+Lg}", 0.1f) is "+0.1" in English and "+0,1" in German. Saved files, the wire and logs keep fmt's.
template <class... Args>
std::string FormatNumber(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(Localization::Current().NumberLocale(), pattern, std::forward<Args>(args)...);
}

/// A moment in the player's time zone and language, by a pattern of `FormatTime`.
std::string FormatLocalTime(UtcTime time, std::string_view pattern);

}  // namespace fizzwick
