#include "base/files.h"

#include <sys/resource.h>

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
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool failed =
        testing::Value([&] { ReplaceFile(folder / "save", std::string(99, 'x')); }, FailsSaying("save"));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadTextFile(folder / "save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AFailedReadNamesTheFileAndTheReason) {
    const TempFolder folder;
    EXPECT_THAT([&] { ReadFile(folder / "absent"); }, FailsSaying("absent: No such file"));
    EXPECT_THAT([&] { ReadFile(folder.Path()); }, FailsSaying("Is a directory"));
}

}  // namespace
}  // namespace fizzwick
