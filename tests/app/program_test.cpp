/*
 * Starts the built programs as child processes and judges them by exit status, output and files.
 * The fixture takes the display and the sound away, and a test that needs a screen gives one back
 * through SDL_VIDEODRIVER before it starts a child, since children inherit the environment. Some
 * tests watch a healthy game and end it with a signal. Others lay out a complete installation with
 * one file missing or spoilt and expect the program to stop and name that file.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/child_process.h"

namespace fizzwick {
namespace {

using testing::HasSubstr;

/// The real programs, on a machine with no display and no sound.
class ProgramTest : public testing::Test {
protected:
    // The environment belongs to the whole test process, so a driver set by one test would still
    // be there in the next; clearing it here gives each test the same start. The runtime folder is
    // an empty one, where no socket of a Wayland compositor can be found.
    ProgramTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    void ExpectFailure(const std::string& program, std::vector<std::string> arguments, const std::string& message) {
        ChildProcess process(program, std::move(arguments));
        // An empty result means that the program has not ended. The status must lie between 1 and
        // 127, because zero is success and 128 and above is how a death by signal is commonly
        // reported.
        EXPECT_THAT(process.Wait(), testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(128))));
        EXPECT_THAT(process.Output(), HasSubstr(message));
    }

    TempFolder folder;
    // Must stay below folder: members are initialized in the order they are declared, and this one
    // is built from it.
    const std::string data = (folder / "data").string();
};

TEST_F(ProgramTest, SaysWhyItCannotStart) {
    // A plain file, so that the data folder asked for below it cannot be made.
    ReplaceFile(folder / "file", std::string_view());
    ExpectFailure("fizzwick", {"--data-dir", data}, "use fizzwick-drive");
    ExpectFailure("fizzwick", {"--data-dir", folder / "file" / "below"}, "Cannot make the data folder");
    ExpectFailure("fizzwick", {"--fulscreen"}, "--fulscreen");

    // SDL's dummy driver counts as a display but offers no OpenGL, so the start gets past the
    // missing display and stops later.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ExpectFailure("fizzwick", {"--data-dir", data}, "needs OpenGL ES 3");
}

TEST_F(ProgramTest, RunsWithThePartnersArgumentsAndEndsCleanlyWhenTold) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The value of --plvNickname looks like an option itself. It has to be taken as the name, or
    // the game would print its help and end instead of running on.
    ChildProcess game("fizzwick", {"-plvLanguage", "de", "--data-dir", data, "--plvNickname", "--help"});
    while (!std::filesystem::exists(folder / "data/logs/fizzwick.log")) {
        // The short wait paces the loop and also ends the test at once, with the output, if the
        // game stops before its log appears.
        ASSERT_EQ(game.Wait(std::chrono::milliseconds(20)), std::nullopt) << game.Output();
    }
    game.SendSignal(SIGTERM);
    // A status of zero means that the game ended by itself on the signal and was not killed by it.
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(ProgramTest, PlaysOnWithTheLogOnStandardErrorAloneWhenItCannotOpenItsFile) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A file under that name keeps the folder from being made, so the log cannot be opened.
    ReplaceFile(folder / "data" / "logs", "a file where the folder of logs should be");
    ChildProcess game("fizzwick", {"--data-dir", data});
    while (game.Output().find("standard error alone") == std::string::npos) {
        ASSERT_EQ(game.Wait(std::chrono::milliseconds(20)), std::nullopt) << game.Output();
    }
    game.SendSignal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

/// The game as it is installed, in a folder of its own, where a file of the game's (`spoilt`, as "assets/theme.xml")
/// may be missing or hold something else.
void Install(const std::filesystem::path& root, const std::filesystem::path& spoilt,
             const std::optional<std::string>& content) {
    namespace fs = std::filesystem;
    fs::create_directories(root / "bin");
    for (const char* program : {"fizzwick", "fizzwick-drive"}) {
        std::error_code elsewhere;  // A link keeps the program where its build left it, on the same disk.
        // The error is taken as a value because a hard link cannot cross disks, and a copy then
        // serves instead. A symbolic link would lead back to the build's folder, while this way
        // the program lies inside root, next to the data it is meant to use.
        fs::create_hard_link(ProgramFolder() / program, root / "bin" / program, elsewhere);
        if (elsewhere) fs::copy_file(ProgramFolder() / program, root / "bin" / program);
    }
    for (const auto& [kind, folder] : {std::pair("assets", AssetPath()), {"generated", GeneratedPath()}}) {
        fs::create_directories(root / kind);
        // The iterator gives a folder before what is in it, so the folder for a link is there when
        // the link is made.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path name = fs::path(kind) / entry.path().lexically_relative(folder);
            if (entry.is_directory()) {
                fs::create_directories(root / name);
            } else if (name != spoilt) {
                // The spoilt file gets no link. Writing its content below therefore makes a new
                // file in root and leaves the real asset alone.
                fs::create_symlink(entry.path(), root / name);
            }
        }
    }
    if (content) ReplaceFile(root / spoilt, *content);
}

TEST_F(ProgramTest, ABrokenInstallEndsTheStartNamingTheFile) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No content means that the file is missing; a text stands in the file's place. The last one
    // holds bytes that are not valid UTF-8, in an otherwise well-formed file.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"generated/fonts/body.ttf", std::nullopt},
        {"generated/fonts/heading.otf", "not a font"},
        {"generated/sounds/broken.wav", "RIFF and nothing after it"},
        {"generated/sounds/abilities/stun-ability_activate.wav", std::nullopt},
        {"assets/scenes/Bootstrap.xml", std::nullopt},
        {"assets/scenes/MenuNew.xml", "<Node"},
        {"assets/sprites/common/core.svg", "<svg"},
        {"assets/video/trailer.ogv", std::nullopt},
        {"assets/texts/German/hud.txt", std::nullopt},
        {"assets/texts/English/shop.txt", "[Shop]\nTitle = \"\xff\xfe\"\n"},
    };
    int number = 0;
    for (const auto& [file, content] : cases) {
        SCOPED_TRACE(file);
        // A new root for each case, since the links of the case before would be in the way.
        const std::filesystem::path root = folder / fmt::format("install{}", ++number);
        Install(root, file, content);
        ExpectFailure((root / "bin" / "fizzwick").string(), {"--data-dir", data},
                      fmt::format("{} is missing or damaged", (root / file).string()));
    }
}

TEST_F(ProgramTest, AnArenaPictureThatIsMissingOrDamagedEndsTheMatchNamingTheFile) {
    // The script goes into a match and runs for a second, so the failure has to come up there or
    // on the way.
    ReplaceFile(folder / "match.drive", std::string_view("match workshop\nrun 1\n"));
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"assets/textures/pit.svg", "<svg"},
        {"assets/textures/conveyor.svg", std::nullopt},
    };
    int number = 0;
    for (const auto& [file, content] : cases) {
        SCOPED_TRACE(file);
        const std::filesystem::path root = folder / fmt::format("install{}", ++number);
        Install(root, file, content);
        ExpectFailure((root / "bin" / "fizzwick-drive").string(), {(folder / "match.drive").string()},
                      fmt::format("{} is missing or damaged", (root / file).string()));
    }
}

TEST_F(ProgramTest, TheDriverExitsNonZeroAtAFailingLine) {
    ReplaceFile(folder / "wrong.drive", std::string_view("run 0.1\nexpect No such text\n"));
    ExpectFailure("fizzwick-drive", {folder / "wrong.drive"}, "wrong.drive:2: expect No such text");
    ExpectFailure("fizzwick-drive", {"--scene", "nowhere", folder / "wrong.drive"}, "nowhere");
}

}  // namespace
}  // namespace fizzwick
