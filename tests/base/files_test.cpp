/*
 * Checks how files are replaced, cleaned up, set aside and read, on real files in a temporary
 * folder for each test. The common rule is that a failed write leaves the old content and no extra
 * file, which the tests confirm by counting the folder's entries. Failures come either from a real
 * size limit of the process or from SimulateWriteError.
 */
#include "base/files.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacingMakesTheFolderAndCanKeepOthersOut) {
    const TempFolder folder;
    const fs::path file = folder / "deep/secret";
    ReplaceFile(file, "a longer first text");
    // The second text is shorter, so a tail of the first would show. The access must also apply to
    // a file that already exists.
    ReplaceFile(file, "second", FileAccess::OwnerOnly);

    EXPECT_EQ(ReadTextFile(file), "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    ReplaceFile(folder / "save", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{10, before.rlim_max};
    // By default this signal ends the process when a file outgrows the limit; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept, not asserted at once, because the limit holds for the whole process and
    // has to be lifted first.
    const bool failed =
        testing::Value([&] { ReplaceFile(folder / "save", std::string(99, 'x')); }, FailsSaying("save"));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadTextFile(folder / "save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, StaleTemporariesOfOurOwnWritesGoAndNothingElse) {
    const TempFolder folder;
    ReplaceFile(folder / "p.json", "kept");
    // Our own names add eight lower-case hex digits and ".tmp", optionally followed by "-wal".
    const char* ours[] = {"p.json.0a1b2c3d.tmp", "p.json.ffffffff.tmp", "p.json.0a1b2c3d.tmp-wal"};
    // Each differs in one point: capitals, no digits, seven digits instead of eight, another
    // file's name, or a foreign ending.
    const char* others[] = {"p.json.0A1B2C3D.tmp",      "p.json.tmp",
                            "p.json.0a1b2c3.tmp",       "q.json.0a1b2c3d.tmp",
                            "p.json.0a1b2c3d.tmp.keep", "p.json.0a1b2c3d.tmp-other"};
    for (const char* name : ours) ReplaceFile(folder / name, "cut short");
    for (const char* name : others) ReplaceFile(folder / name, "someone else's");

    RemoveStaleTemporaries(folder / "p.json");
    for (const char* name : ours) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(ReadTextFile(folder / "p.json"), "kept");
}

TEST(Files, ADamagedFileIsSetAsideByteForByteWithItsCompanionsAndNeverOverwritten) {
    const TempFolder folder;
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    const std::string first("\0first\xff\n", 8);
    // No "-shm" file is ever made, so a companion that does not exist must not be an obstacle.
    const auto setAside = [&](const std::string& content) {
        ReplaceFile(folder / "db", content);
        ReplaceFile(folder / "db-wal", content + " log");
        return SetAsideDamagedFile(folder / "db", "test", {"-wal", "-shm"});
    };
    const fs::path one = setAside(first);
    const fs::path two = setAside("second");

    EXPECT_THAT(one.filename().string(), testing::MatchesRegex(R"(db\.damaged-[0-9]{4}-[0-9]{2}-[0-9]{2})"));
    // A name already taken gets a number, so the first damaged file survives the second.
    EXPECT_EQ(two, one.string() + "-2");
    EXPECT_EQ(ReadTextFile(one), first);
    EXPECT_EQ(ReadTextFile(one.string() + "-wal"), first + " log");
    EXPECT_EQ(ReadTextFile(two), "second");
    EXPECT_FALSE(fs::exists(folder / "db"));
    EXPECT_FALSE(fs::exists(folder / "db-wal"));
}

TEST(Files, ASimulatedDiskFailsEveryWriteBelowItsFolderAndKeepsWhatWasThere) {
    const TempFolder folder;
    ReplaceFile(folder / "data/save", "old");
    EXPECT_EQ(FindWriteProblem(folder / "data"), std::nullopt);

    // Both errors stop the write, but only ENOSPC counts as a full disk.
    for (const auto& [error, full] : {std::pair(ENOSPC, true), std::pair(EROFS, false)}) {
        SimulateWriteError(folder / "data", error);
        EXPECT_THAT([&] { ReplaceFile(folder / "data/./save", "new"); }, FailsSaying("cannot write"));
        const std::optional<WriteProblem> problem = FindWriteProblem(folder / "data");
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->diskFull, full);
        EXPECT_EQ(ReadTextFile(folder / "data/save"), "old");
        // Neither the failed write nor the search for a problem may leave a file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), {}), 1);
        ReplaceFile(folder / "elsewhere", "new");
    }
    // Zero ends the simulation.
    SimulateWriteError(folder / "data", 0);
    ReplaceFile(folder / "data/save", "new");
    EXPECT_EQ(ReadTextFile(folder / "data/save"), "new");
}

TEST(Files, AFailedReadNamesTheFileAndTheReason) {
    const TempFolder folder;
    EXPECT_THAT([&] { ReadFile(folder / "absent"); }, FailsSaying("absent: No such file"));
    EXPECT_THAT([&] { ReadFile(folder.Path()); }, FailsSaying("Is a directory"));
}

}  // namespace
}  // namespace fizzwick
