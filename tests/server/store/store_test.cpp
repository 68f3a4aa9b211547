/*
 * These tests open SQLite databases in temporary folders, damage them or make the disk refuse
 * writes, and check what the store reports and what remains on disk. Two helpers write and read
 * numbers in a small table, which shows whose data a store is working on. The options decide
 * between stopping with an error, setting a damaged file aside and working in memory. Most tests
 * close a store by ending its block before they look at the file or open it again.
 */
#include "server/store/store.h"

#include <cerrno>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick::server {
namespace {

namespace fs = std::filesystem;

// The table is made in the same transaction as the insert, so this works on a new database, and a
// failed write takes back both.
void Keep(Store& store, int64_t value) {
    store.Transact([&] {
        store.Run("CREATE TABLE IF NOT EXISTS kept (value INTEGER)");
        store.Run("INSERT INTO kept VALUES (?)", {value});
    });
}

// The order makes the result comparable value by value. The table must exist, so some `Keep` has
// to come first.
std::vector<int64_t> Kept(Store& store) {
    return store.Transact([&] {
        std::vector<int64_t> values;
        for (const Row& row : store.Query("SELECT value FROM kept ORDER BY value")) values.push_back(row.Integer(0));
        return values;
    });
}

TEST(Store, SetsAFileThatCannotBeReadAsideAsItWasWhenToldToStartAfresh) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    {
        Store store(file);
        Keep(store, 1);
    }
    const std::string good = ReadTextFile(file);
    // The new beginning is 25 characters long and replaces as many bytes. The length stays the
    // same, but the header by which SQLite knows its files is gone.
    const std::string rubbish = "rubbish, and more rubbish" + good.substr(25);
    // A shared server stops rather than lose anything, and its operator decides.
    ReplaceFile(file, rubbish);
    EXPECT_THAT([&] { Store stopped(file); }, FailsSaying("server.sqlite"));
    // Refusing to open must not alter the file either.
    EXPECT_TRUE(ReadTextFile(file) == rubbish);

    // The file has in turn a spoilt header, no content at all and only its first half. Even the
    // empty one counts as damaged and is not taken for a new database.
    for (const std::string& damaged : {rubbish, std::string(), good.substr(0, good.size() / 2)}) {
        SCOPED_TRACE(damaged.size());
        ReplaceFile(file, damaged);
        // The log belongs to the damaged file and has to move with it, or the new database would
        // find a log that is not its own.
        ReplaceFile(file.string() + "-wal", std::string_view("half a log"));

        Store store(file, {.startAfreshOnDamage = true});
        ASSERT_TRUE(store.SetAside().has_value());
        EXPECT_TRUE(ReadTextFile(*store.SetAside()) == damaged);
        EXPECT_EQ(ReadTextFile(store.SetAside()->string() + "-wal"), "half a log");
        Keep(store, 2);
        // The 1 saved at the beginning is absent, so the store really began with a new database.
        EXPECT_THAT(Kept(store), testing::ElementsAre(2));
    }
}

TEST(Store, LeavesASoundFileWhereItIs) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    {
        Store store(file, {.startAfreshOnDamage = true});
        // A file that does not exist yet is no damage, so nothing is set aside.
        EXPECT_EQ(store.SetAside(), std::nullopt);
        Keep(store, 1);
    }
    Store store(file, {.startAfreshOnDamage = true});
    EXPECT_EQ(store.SetAside(), std::nullopt);
    EXPECT_THAT(Kept(store), testing::ElementsAre(1));
    // Neither opening may leave behind a file with a temporary name.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("tmp")));
    }
}

TEST(Store, InMemoryStartsFromTheFileAndWritesNothingToIt) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    {
        Store store(file);
        Keep(store, 1);
    }
    // Read after the first store has closed, so that a later difference could only come from the
    // store in memory.
    const Bytes before = ReadFile(file);
    {
        Store store(file, {.inMemory = true});
        Keep(store, 2);
        // The 1 comes from the file and the 2 exists only in memory.
        EXPECT_THAT(Kept(store), testing::ElementsAre(1, 2));
    }
    EXPECT_TRUE(ReadFile(file) == before);

    // A missing folder is no error in memory, and it must not be made.
    Store none(folder / "absent" / "server.sqlite", {.inMemory = true});
    Keep(none, 3);
    EXPECT_FALSE(fs::exists(folder / "absent"));
}

TEST(Store, AWriteThatTheDiskRefusesIsUndoneAndToldAndWhatWasSavedStays) {
    // A full disk and a read-only file system have to be told apart in the reason that is passed
    // on.
    for (const auto& [error, reason] : {std::pair(ENOSPC, "full"), std::pair(EROFS, "I/O")}) {
        SCOPED_TRACE(reason);
        const TempFolder folder;
        const fs::path file = folder / "server.sqlite";
        {
            Store store(file);
            Keep(store, 1);
            std::vector<std::string> told;
            // The listener hears of the refusal once, in addition to the exception that the writer
            // gets.
            store.OnRefusedWrite([&](std::string_view why) { told.emplace_back(why); });
            SimulateWriteError(folder.Path(), error);
            EXPECT_ANY_THROW(Keep(store, 2));
            EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr(reason)));
            EXPECT_THAT(Kept(store), testing::ElementsAre(1));

            // Zero ends the simulated error. The same store must then go on writing without being
            // opened again.
            SimulateWriteError(folder.Path(), 0);
            Keep(store, 3);
        }
        Store again(file);
        // Opening the file again shows that the refused 2 did not reach the disk, while the values
        // before and after it did.
        EXPECT_THAT(Kept(again), testing::ElementsAre(1, 3));
    }
}

TEST(Store, WorksInMemoryWhenTheDiskHasNoRoomForANewDatabaseIfToldTo) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    // The error is in force before there is any file, so the very making of the database fails.
    SimulateWriteError(folder.Path(), ENOSPC);
    EXPECT_THAT([&] { Store stopped(file); }, FailsSaying("full"));
    {
        Store store(file, {.startAfreshOnDamage = true, .inMemoryWhenRefused = true});
        EXPECT_THAT(store.Refused(), testing::Optional(testing::HasSubstr("full")));
        Keep(store, 1);
        EXPECT_THAT(Kept(store), testing::ElementsAre(1));
    }
    SimulateWriteError(folder.Path(), 0);
    // Neither the refused opening nor the one in memory has left a file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 0);
    Store sound(file, {.inMemoryWhenRefused = true});
    // With a working disk the same option changes nothing, and no refusal is reported.
    EXPECT_EQ(sound.Refused(), std::nullopt);
}

TEST(Store, InMemoryReadsTheLogOfChangesThatAStoppedGameLeftBesideTheFile) {
    const TempFolder folder;
    // This store stays open to the end of the test, because SQLite moves the log into the file and
    // removes it when the last connection closes.
    Store running(folder / "server.sqlite");
    Keep(running, 1);
    // What a game that is killed leaves, copied elsewhere: the last changes are only in the log.
    for (const std::string_view index : {"", "cannot be made"}) {
        SCOPED_TRACE(index);
        const fs::path copy = folder / (index.empty() ? "copy" : "stuck") / "server.sqlite";
        fs::create_directories(copy.parent_path());
        fs::copy_file(folder / "server.sqlite", copy);
        fs::copy_file(folder / "server.sqlite-wal", copy.string() + "-wal");
        // Where no shared index of the log can be made, as in a read-only folder.
        if (!index.empty()) fs::create_symlink("nowhere", copy.string() + "-shm");
        const Bytes file = ReadFile(copy);
        const Bytes log = ReadFile(copy.string() + "-wal");
        {
            Store store(copy, {.inMemory = true});
            EXPECT_EQ(store.LeftDamaged(), std::nullopt);
            // The value has to be read through the log, with or without an index.
            EXPECT_THAT(Kept(store), testing::ElementsAre(1));
        }
        EXPECT_TRUE(ReadFile(copy) == file);
        EXPECT_TRUE(ReadFile(copy.string() + "-wal") == log);
        // The folder still holds just the database and the log, and in the second case the link,
        // so reading has added nothing.
        EXPECT_EQ(std::distance(fs::directory_iterator(copy.parent_path()), {}), index.empty() ? 2 : 3);
    }
}

TEST(Store, InMemoryStartsWithoutADamagedFileAndLeavesItAsItIs) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    for (const std::string_view damaged : {"", "rubbish, and more rubbish"}) {
        SCOPED_TRACE(damaged);
        ReplaceFile(file, damaged);
        Store store(file, {.inMemory = true});
        // The damage is reported, but the file stays in its place, whereas `startAfreshOnDamage`
        // would move it aside.
        EXPECT_TRUE(store.LeftDamaged().has_value());
        Keep(store, 1);
        EXPECT_THAT(Kept(store), testing::ElementsAre(1));
        EXPECT_EQ(ReadTextFile(file), damaged);
    }
}

}  // namespace
}  // namespace fizzwick::server
