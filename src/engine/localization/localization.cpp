/*
 * Loads the tables of all languages at the start and answers each term from the current language,
 * then from English, then with the term itself. The constructor fills the tables before it picks
 * the starting language, since that choice looks into them. `SetLanguage` switches between tables
 * already in memory, stores the choice, and tells listeners through the generation count and the
 * event. Formatting of texts, numbers and times builds on the same lookup.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

constexpr std::string_view kLanguageKey = "Language";

/// A language's way of writing 1234.5, as "1,234.5" or "1.234,5".
class NumberMarks : public std::numpunct<char> {
public:
    NumberMarks(char decimal, char thousands) : decimal_(decimal), thousands_(thousands) {}

private:
    char do_decimal_point() const override { return decimal_; }
    char do_thousands_sep() const override { return thousands_; }
    // One group size of three, which repeats: 1234567 becomes 1,234,567.
    std::string do_grouping() const override { return "\3"; }

    char decimal_;
    char thousands_;
};

char Mark(const TermTable& table, std::string_view language, std::string_view term) {
    const std::string* mark = table.Find(term);
    // The facet deals in single chars, so a mark that takes several bytes in UTF-8 is refused as
    // well.
    if (!mark || mark->size() != 1) throw FormatError("texts/{}: {} is not one character", language, term);
    return mark->front();
}

std::locale NumberLocaleOf(const TermTable& table, std::string_view language) {
    // The locale owns the facet and deletes it with its last copy. The marks are looked up in this
    // table alone, so each language must define both; English does not stand in.
    return {std::locale::classic(), new NumberMarks(Mark(table, language, "Language/DecimalMark"),
                                                    Mark(table, language, "Language/ThousandsMark"))};
}

}  // namespace

Localization::Localization(App& app) : preferences_(app.GetHost().GetPreferences()) {
    // Every language has the same files, so one that another language has and this one lacks has gone missing.
    std::vector<std::filesystem::path> folders;
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("texts"))) {
        if (!entry.is_directory()) continue;
        folders.push_back(entry.path());
        for (const std::filesystem::path& file : ListFiles(entry.path(), ".txt")) names.insert(file.filename());
    }
    // A second pass, because `names` is complete only after every folder has been listed.
    for (const std::filesystem::path& folder : folders) {
        for (const std::filesystem::path& name : names) {
            if (!std::filesystem::exists(folder / name))
                ThrowBrokenInstall(folder / name, "a text of the game is not there");
        }
        const std::string language = folder.filename().string();
        const TermTable& table = tables_.emplace(language, TermTable::Load(folder)).first->second;
        numberLocales_.emplace(language, NumberLocaleOf(table, language));
    }
    for (const auto& [language, table] : tables_) {
        // The map is sorted by name, so the others keep that order behind English: Deutsch,
        // English, Polski becomes English, Deutsch, Polski.
        languages_.insert(language == kBaseLanguage ? languages_.begin() : languages_.end(), language);
    }
    language_ = StartLanguage(app.GetHost().LanguageCode());
}

Localization& Localization::Current() {
    return App::Current().Get<Localization>();
}

std::string Localization::StartLanguage(std::string_view systemCode) const {
    std::string stored = preferences_.GetText(kLanguageKey);
    // A stored language whose folder is gone, or none stored, falls through to the system's code,
    // which must match a table's code exactly.
    if (tables_.contains(stored)) return stored;
    for (const auto& [language, table] : tables_) {
        const std::string* code = table.Find("Language/Code");
        if (code && *code == systemCode) return language;
    }
    return std::string(kBaseLanguage);
}

std::string Localization::NativeName(std::string_view language) const {
    // Without this check an unknown language would get English's own name through the fallback in
    // `Find`.
    const std::string* name = tables_.contains(language) ? Find("Language/Name", language) : nullptr;
    return name ? *name : std::string(language);
}

void Localization::SetLanguage(std::string_view language) {
    if (!tables_.contains(language)) return LogWarning("[Localization] There is no language \"{}\"", language);
    // Stored even if it is the current language already, so that a choice which only followed the
    // system becomes a fixed one.
    preferences_.SetText(kLanguageKey, std::string(language));
    if (language == language_) return;
    language_ = language;
    // Counted before the event, so a listener that compares generations sees the new one.
    ++generation_;
    OnLocalizeEvent.Raise();
}

const std::string* Localization::Find(std::string_view term, std::string_view language) const {
    for (const std::string_view candidate : {language, kBaseLanguage}) {
        const auto table = tables_.find(candidate);
        if (const std::string* text = table == tables_.end() ? nullptr : table->second.Find(term)) return text;
    }
    return nullptr;
}

const std::string& Localization::Translate(std::string_view term) const {
    if (const std::string* text = Find(term, language_)) return *text;
    // The set owns a copy of the term, so the returned reference does not depend on the caller's
    // view. Its entries are never removed, which also limits the error to one per term.
    const auto [key, isNew] = missing_.emplace(term);
    if (isNew) LogError("[Localization] There is no term \"{}\"", term);
    return *key;
}

std::string Localization::Format(std::string_view term, fmt::format_args arguments) const {
    const std::string& text = Translate(term);
    try {
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& error) {
        LogError("[Localization] The {} text of \"{}\" cannot be filled in: {}", language_, term, error.what());
        // The player sees the text with its braces rather than nothing.
        return text;
    }
}

void Localization::AddTerms(std::string_view language, std::string_view text) {
    // Throws std::out_of_range for a language without a table. Neither the generation nor the
    // event changes, so texts already made stay as they are.
    tables_.at(std::string(language)).Add(text, "added terms");
}

std::string FormatLocalTime(UtcTime time, std::string_view pattern) {
    // One term holds all the month names, separated as words.
    const std::string& months = Localization::Current().Translate("Language/Months");
    return FormatTime(Host::Current().ToLocal(time), pattern, SplitWords(months));
}

}  // namespace fizzwick
