/*
 * Checks that a verified frame survives the way into bytes and files, and that damaged data or
 * unsuitable names are refused. The SavedMatch tests pass bytes and names straight to the
 * functions and start no game. The SaveFiles tests start one in their fixture, then judge each
 * save or load by its result, the log and what lies on disk.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "debug/reconnect/game_state_file_manager.h"
#include "drive/driver.h"

namespace fizzwick {
namespace {

using namespace testing;

Bytes Frame(std::string_view text) {
    return ToBytes(AsBytes(text));
}

TEST(SavedMatch, ReadsBackWhatWasWritten) {
    const GameStateWrapper saved{Frame("a verified frame")};
    EXPECT_EQ(GameStateWrapper::FromByteArray(saved.ToByteArray()).FrameData, saved.FrameData);
}

TEST(SavedMatch, RefusesWhatIsNotOneWholeFrame) {
    const Bytes good = GameStateWrapper{Frame("frame")}.ToByteArray();
    // Each call alters one byte of a fresh copy, so a refusal can be put down to that byte alone.
    const auto changed = [&](size_t at, uint8_t value) {
        Bytes bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    Bytes longer = good;
    longer.push_back(0);
    // The first seven bytes are the six of the tag and the version at index 6. The length follows
    // at index 7, so four bytes of 0xFF there claim the greatest length those bytes can hold.
    Bytes endless(good.begin(), good.begin() + 7);
    endless.insert(endless.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    const std::vector<Bytes> cases = {
        {},
        Bytes(good.begin(), good.end() - 1),  // Cut short.
        longer,                               // Something after the frame.
        changed(0, 'X'),                      // Not a saved match.
        changed(6, 2),                        // Another version.
        changed(7, 0xFF),                     // A length beyond the file.
        GameStateWrapper{}.ToByteArray(),     // No frame.
        endless,                              // A length beyond any frame.
    };
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(GameStateWrapper::FromByteArray(bytes), FormatError) << ToHex(bytes);
    }
}

// A name becomes part of a path, so separators, dots and spaces are refused. Even save.dat is,
// since PathOf adds the extension itself.
TEST(SavedMatch, TakesOnlyPlainNames) {
    for (const std::string_view name : {"save", "Match_2", "a-b"}) EXPECT_TRUE(GameStateFileManager::IsPlainName(name));
    for (const std::string_view name : {"", "../save", "/tmp/save", "a/b", "a\\b", "save.dat", ".", "a b"}) {
        EXPECT_FALSE(GameStateFileManager::IsPlainName(name)) << name;
    }
    EXPECT_FALSE(GameStateFileManager::IsPlainName(std::string(65, 'a')));
}

struct SaveFiles : Test {
    SaveFiles() {
        // The app has to be up before the static file functions are used. The allowed messages are
        // those that the failing cases log on purpose.
        game.GetApp();
        game.Allow("GameStateFileManager");
        game.Allow("File not found");
        game.Allow("Nothing Loaded!");
    }

    // The log is declared before the game, so it listens from the start and is destroyed after it.
    LogCapture log;
    Driver game;
};

TEST_F(SaveFiles, KeepExactlyTheLastFrameSavedUnderAName) {
    ASSERT_TRUE(GameStateFileManager::SaveFile("save", Frame("the longer first frame")));
    // The second frame is shorter on purpose: 6 bytes over 22. Writing over the old file without
    // cutting it would leave 16 stale bytes behind.
    ASSERT_TRUE(GameStateFileManager::SaveFile("save", Frame("second")));
    EXPECT_TRUE(log.Contains("File saved on " + GameStateFileManager::PathOf("save").string()));
    EXPECT_EQ(GameStateFileManager::PathOf("save").filename(), "save.dat");

    const std::optional<GameStateWrapper> loaded = GameStateFileManager::LoadFile("save");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->FrameData, Frame("second"));
    EXPECT_TRUE(log.Contains("Load save successfully!"));
}

TEST_F(SaveFiles, WriteNothingForAnEmptyFrameABadNameOrNoMatch) {
    EXPECT_FALSE(GameStateFileManager::SaveFile("empty", {}));
    EXPECT_FALSE(GameStateFileManager::SaveFile("../outside", Frame("frame")));
    // The menus are open and no match runs, so there is no frame to take.
    EXPECT_FALSE(GameStateFileManager::SaveGameState("nomatch"));
    // One check of the log covers the three refusals above, including the outside name, which is
    // not looked up on disk.
    EXPECT_FALSE(log.Contains("File saved on"));
    EXPECT_FALSE(std::filesystem::exists(GameStateFileManager::PathOf("empty")));
    EXPECT_FALSE(std::filesystem::exists(GameStateFileManager::PathOf("nomatch")));
}

TEST_F(SaveFiles, HandOnNothingFromAMissingOrBrokenFile) {
    EXPECT_FALSE(GameStateFileManager::LoadFile("missing"));
    EXPECT_TRUE(log.Contains("File not found"));

    // The file holds the tag and nothing more, so it is found and opened but fails when it is
    // read, unlike the missing one.
    ReplaceFile(GameStateFileManager::PathOf("broken"), AsBytes("FZSAVE"));
    EXPECT_FALSE(GameStateFileManager::LoadFile("broken"));
    EXPECT_TRUE(log.Contains("Nothing Loaded!"));
    EXPECT_FALSE(GameStateFileManager::LoadFile("../broken"));
}

}  // namespace
}  // namespace fizzwick
