/*
 * Checks how term files are parsed, how texts follow the chosen language, and that the shipped
 * languages match each other. Localization belongs to an App, so tests that translate build a
 * HeadlessHost and an App first, and Localization::Current() then reaches that App's instance.
 * Changing the language raises an event, after which the same call gives the new text and number
 * marks. Faults in a file throw, whereas a missing term or argument at run time is logged and
 * still yields a text.
 */
#include "engine/localization/localization.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/host/headless_host.h"
#include "engine/localization/term.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(TermTable, ReadsFamiliesQuotesAndEscapes) {
    TermTable table;
    // The first equals sign splits a line, so the value may hold more of them, and a # inside a
    // value is kept. Outer spaces are trimmed unless quotes protect them, and an empty value is
    // allowed. Font stands before the heading and so gets no prefix.
    table.Add("# Notes\r\nFont = Round\n\n[Menu/Main]\n Patch notes = a = b # c\\nd\\\\ \nPrefix = \"Tag: \"\nNone =",
              "f");
    // The terms come sorted by name, not in file order: None is last in the text but precedes the
    // other two of its family.
    EXPECT_THAT(table.All(),
                ElementsAre(Pair("Font", "Round"), Pair("Menu/Main/None", ""),
                            Pair("Menu/Main/Patch notes", "a = b # c\nd\\"), Pair("Menu/Main/Prefix", "Tag: ")));
}

TEST(TermTable, NamesTheFileAndLineOfAFault) {
    for (const char* line : {"no equals sign", "= no name", "B = \\t", "B = \\", "A = twice", "[Open", "B = \xFF"}) {
        EXPECT_THAT([line] { TermTable().Add(fmt::format("A = 1\n{}", line), "shop.txt"); },
                    ThrowsMessage<FormatError>(HasSubstr("shop.txt:2:")))
            << line;
    }
}

TEST(Localization, FollowsTheLanguageAndFallsBackToEnglish) {
    HeadlessHost host;
    App app(host);
    Localization& localization = Localization::Current();
    localization.AddTerms("English", "[Test]\nScore = {0} of {1}\nOnlyHere = Hello");
    localization.AddTerms("German", "[Test]\nScore = von {1}: {0}");
    Lifetime owner;
    std::vector<std::string> seen;
    localization.OnLocalizeEvent.Subscribe(&owner, [&] { seen.push_back(Translate("Test/Score", 3, "five")); });

    // Five calls raise three events, as choosing the current language again raises none. The
    // handler translates during the event, so the new language must be in force before it is
    // raised.
    for (const char* language : {"German", "German", "Klingon", "English", "German"})
        localization.SetLanguage(language);
    EXPECT_THAT(seen, ElementsAre("von five: 3", "3 of five", "von five: 3"));
    // German is current but lacks this term, so the English text is used.
    EXPECT_EQ(Term::Parse("Test/OnlyHere").Text(), "Hello");

    host.utcOffset = [](UtcTime) { return 2h; };
    // 23:00 UTC plus two hours passes midnight, and 2027 is no leap year, so 28 February becomes 1
    // March. The month name is German because that language was chosen last.
    EXPECT_EQ(FormatLocalTime(std::chrono::sys_days(2027y / 2 / 28) + 23h, "dd. MMM HH:mm"), "01. Mär 01:00");
}

TEST(Localization, WritesNumbersWithTheLanguagesMarks) {
    HeadlessHost host;
    App app(host);
    struct Case {
        // A function rather than a finished string, because the number has to be formatted anew
        // after each change of language.
        std::string (*format)();
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {[] { return FormatNumber("{:L}", 1.4f); }, "1.4", "1,4"},
        {[] { return FormatNumber("{:L}", 14.0f); }, "14", "14"},
        {[] { return FormatNumber("{:+Lg} {:+Lg}", 0.1f, -0.03f); }, "+0.1 -0.03", "+0,1 -0,03"},
        {[] { return FormatNumber("{} ({:.1Lf}%)", "Gold", 12.34); }, "Gold (12.3%)", "Gold (12,3%)"},
        {[] { return FormatNumber("{:.2Lf}", 1234567.891); }, "1,234,567.89", "1.234.567,89"},
        {[] { return FormatNumber("{}", 1.4f); }, "1.4", "1.4"},  // Only where the pattern asks.
    };
    for (const Case& row : cases) {
        Localization::Current().SetLanguage("English");
        EXPECT_EQ(row.format(), row.english);
        Localization::Current().SetLanguage("German");
        EXPECT_EQ(row.format(), row.german);
    }
}

TEST(Localization, ReportsAMissingTermOrArgumentAndGoesOn) {
    HeadlessHost host;
    App app(host);
    Localization::Current().AddTerms("English", "Two = {0} {1}");
    const LogCapture log;
    // The missing term gives its own name both times but is logged once, which is why two errors
    // are expected below rather than three.
    EXPECT_EQ(Translate("No/Such") + Translate("No/Such"), "No/SuchNo/Such");
    // With an argument missing, the whole pattern comes back unfilled, not "1 {1}".
    EXPECT_EQ(Translate("Two", 1), "{0} {1}");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No/Such"), HasSubstr("Two")));
    EXPECT_THROW(Term::Parse("No/Such"), Error);
}

TEST(Localization, StartsInTheChosenLanguageElseTheSystems) {
    HeadlessHost host;
    const auto start = [&](const char* systemCode) {
        host.languageCode = systemCode;
        // Each call builds a new App on the same host, so whatever carries over from one to the
        // next is kept through the host.
        return App(host).Get<Localization>().Language();
    };
    EXPECT_EQ(start("fr"), "English");
    // The English start for "fr" was a fallback and not stored as a choice, or German could not
    // come up here.
    EXPECT_EQ(start("de"), "German");
    // An explicit choice outlives its App and from then on beats the system's language.
    App(host).Get<Localization>().SetLanguage("English");
    EXPECT_EQ(start("de"), "English");
}

/// Each term with the placeholders that its text uses: "Shop/Price {0} {1}".
std::set<std::string> Outline(const std::filesystem::path& language) {
    const TermTable table = TermTable::Load(language);
    std::set<std::string> outline;
    for (const auto& [term, text] : table.All()) {
        std::string line = term;
        for (int index = 0; index < 10; ++index) {
            // The pattern is "{0" without the closing brace, so a placeholder with a format, such
            // as "{0:L}", is found too. Going by index makes the outline independent of the order
            // in the text, which may differ between languages.
            if (text.find(fmt::format("{{{}", index)) != std::string::npos) line += fmt::format(" {{{}}}", index);
        }
        outline.insert(line);
    }
    return outline;
}

TEST(Texts, EveryLanguageHasTheSameTermsAndPlaceholders) {
    const std::set<std::string> english = Outline(AssetPath("texts/English"));
    for (const auto& language : std::filesystem::directory_iterator(AssetPath("texts"))) {
        std::vector<std::string> inOnlyOne;
        // The algorithm needs sorted input, which std::set provides. If one language drops {1},
        // both "Shop/Price {0} {1}" and "Shop/Price {0}" are left over and show up in the message.
        std::ranges::set_symmetric_difference(english, Outline(language), std::back_inserter(inOnlyOne));
        EXPECT_THAT(inOnlyOne, testing::IsEmpty()) << language.path();
    }
}

}  // namespace
}  // namespace fizzwick
