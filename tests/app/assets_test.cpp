/*
 * Checks the game's data files against the code that uses them. One test runs the assembled game
 * for a moment and then builds scenes and templates one by one, turning each Error into a failure
 * of its own, so that one run names several broken files. The other gathers localization terms
 * from the sources and asks the running game's Localization for each. Both search text through
 * Collect, which works line by line, so a match that spans two lines is not found.
 */
#include <regex>

#include <gmock/gmock.h>

#include "base/files.h"
#include "drive/driver.h"
#include "engine/localization.h"
#include "engine/scene.h"

namespace fizzwick {
namespace {

/// Every first group of the pattern in the files with that extension. Only lines with the marker are tried, for speed.
std::set<std::string> Collect(const std::filesystem::path& folder, std::string_view extension, std::string_view marker,
                              const char* pattern) {
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const std::filesystem::path& file : ListFiles(folder, extension)) {
        const std::string text = ReadTextFile(file);
        for (const std::string_view line : Split(text, '\n')) {
            // Only a comment at the start of a line is skipped; a match in one that follows code
            // still counts.
            if (!Contains(line, marker) || Trim(line).starts_with("//")) continue;
            for (std::cregex_iterator match(line.data(), line.data() + line.size(), expression), end; match != end;
                 ++match) {
                found.insert((*match)[1]);
            }
        }
    }
    return found;
}

TEST(Assets, EverySceneAndTemplateLoads) {
    Driver game;
    game.Run(0.2);
    SceneFiles& files = AppState<SceneFiles>();
    const auto loads = [&](const std::string& name, const std::function<void()>& load) {
        try {
            load();
        } catch (const Error& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    };

    for (const std::string& name : files.NamesIn("scenes")) {
        loads(name, [&] { BuildNode(files.Read(name), Scenes::Instance().Dormant()); });
    }
    // A template that is pasted is checked where it is pasted, since it may lean on what surrounds it.
    const std::set<std::string> pasted = Collect(AssetPath(), ".xml", "template=", R"re(template="([^"]+)")re");
    for (const std::string& name : files.NamesIn("templates")) {
        if (!pasted.contains(name) && files.Read(name).tag != "Template") loads(name, [&] { LoadTemplate(name); });
    }
}

TEST(Assets, EveryTermThatCodeNamesExists) {
    Driver game;
    game.GetApp();
    const std::filesystem::path sources = AssetPath().parent_path() / "src";
    std::set<std::string> terms =
        Collect(sources / "framework" / "localization", ".h", "ScriptTerm", R"re(ScriptTerm \w+\{"([^"]+)"\})re");
    // The last character in the quotes may not be a slash, so a prefix such as "Shop/" that is
    // joined to an id at run time is passed over.
    terms.merge(Collect(sources, ".cpp", "(\"", R"re((?:Translate|SetTerm)\("([^"]+[^/"])"[,)])re"));

    // Without this known term, a pattern that no longer matched anything would leave the loop
    // below empty and the test green.
    ASSERT_THAT(terms, testing::Contains("Shared/OkayText"));
    for (const std::string& term : terms) EXPECT_TRUE(Localization::Current().HasTerm(term)) << term;
}

}  // namespace
}  // namespace fizzwick
