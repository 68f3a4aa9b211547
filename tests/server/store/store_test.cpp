#include "server/store/store.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick::server {
namespace {

namespace fs = std::filesystem;

void Keep(Store& store, int64_t value) {
    store.Transact([&] {
        store.Run("CREATE TABLE IF NOT EXISTS kept (value INTEGER)");
        store.Run("INSERT INTO kept VALUES (?)", {value});
    });
}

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
    const std::string rubbish = "rubbish, and more rubbish" + good.substr(25);
    // A shared server stops rather than lose anything, and its operator decides.
    ReplaceFile(file, rubbish);
    EXPECT_THAT([&] { Store stopped(file); }, FailsSaying("server.sqlite"));
    EXPECT_TRUE(ReadTextFile(file) == rubbish);

    for (const std::string& damaged : {rubbish, std::string(), good.substr(0, good.size() / 2)}) {
        SCOPED_TRACE(damaged.size());
        ReplaceFile(file, damaged);
        ReplaceFile(file.string() + "-wal", std::string_view("half a log"));

        Store store(file, {.startAfreshOnDamage = true});
        ASSERT_TRUE(store.SetAside().has_value());
        EXPECT_TRUE(ReadTextFile(*store.SetAside()) == damaged);
        EXPECT_EQ(ReadTextFile(store.SetAside()->string() + "-wal"), "half a log");
        Keep(store, 2);
        EXPECT_THAT(Kept(store), testing::ElementsAre(2));
    }
}

TEST(Store, LeavesASoundFileWhereItIs) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    {
        Store store(file, {.startAfreshOnDamage = true});
        EXPECT_EQ(store.SetAside(), std::nullopt);
        Keep(store, 1);
    }
    Store store(file, {.startAfreshOnDamage = true});
    EXPECT_EQ(store.SetAside(), std::nullopt);
    EXPECT_THAT(Kept(store), testing::ElementsAre(1));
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
    const Bytes before = ReadFile(file);
    {
        Store store(file, {.inMemory = true});
        Keep(store, 2);
        EXPECT_THAT(Kept(store), testing::ElementsAre(1, 2));
    }
    EXPECT_TRUE(ReadFile(file) == before);

    Store none(folder / "absent" / "server.sqlite", {.inMemory = true});
    Keep(none, 3);
    EXPECT_FALSE(fs::exists(folder / "absent"));
}

}  // namespace
}  // namespace fizzwick::server
