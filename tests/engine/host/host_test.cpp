/*
 * Runs the host's stored files through restarts, damage and failed writes, and checks its web
 * addresses, clock and stack traces as well. Most tests work in a temporary folder and open the
 * same path twice, because only a second object shows what really reached the disk. File problems
 * arrive either through the callback given to `Preferences` or from the host's list, which is
 * emptied when it is taken. Simulated write errors apply to a folder until they are set back to 0,
 * so the order of those calls matters.
 */
#include <cerrno>
#include <fstream>

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/host/headless_host.h"
#include "engine/host/stack_trace.h"
#include "support/temp_folder.h"

namespace fizzwick {
namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using std::chrono::sys_days;

// Looks at the bits of the group and of others, not at the owner's. For a file that does not exist
// the permissions are unknown, which has all these bits set, so the answer is false.
bool IsOwnerOnly(const std::filesystem::path& file) {
    using std::filesystem::perms;
    return (std::filesystem::status(file).permissions() & (perms::group_all | perms::others_all)) == perms::none;
}

TEST(Preferences, KeepTheirValuesAndTypesAcrossARestart) {
    const TempFolder folder;
    {
        Preferences preferences(folder / "p.json");
        preferences.SetInt("quality", -3);
        preferences.SetFloat("volume", 0.1f);
        // A whole number is the case in which a float could come back from the text as an integer.
        preferences.SetFloat("whole", 1);
        preferences.SetText("name", "Zoë \"Z\"\n");
        preferences.SetInt("gone", 1);
        preferences.Delete("gone");
        // JSON has no way to write NaN. The refused call must also leave the earlier 0.1 in place,
        // which is checked after the restart.
        EXPECT_THROW(preferences.SetFloat("volume", NAN), Error);
    }
    // Nothing called `Save`, so the end of the block above must have written the file.
    const Preferences preferences(folder / "p.json");
    EXPECT_EQ(preferences.GetInt("quality"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetFloat("whole"), 1);
    EXPECT_EQ(preferences.GetText("name"), "Zoë \"Z\"\n");
    EXPECT_FALSE(preferences.Has("gone"));
    // Text asked for as an integer counts as absent and gives the caller's default.
    EXPECT_EQ(preferences.GetInt("name", 7), 7);
}

TEST(Preferences, SetEachDamagedFileAsideAndStartOnDefaults) {
    const TempFolder folder;
    // Each content comes with the ending that its copy's name gets. In order they are cut short,
    // not an object, holding a nested object, holding a number beyond 32 bits, and empty. All
    // share one folder, so the order decides the numbers.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"quality": 2, "vol)", ""},
        {"[1, 2]", "-2"},
        {R"({"quality": 2, "odd": {}})", "-3"},
        {R"({"quality": 2, "huge": 99999999999})", "-4"},
        {"", "-5"},
    };
    std::string first;
    for (const auto& [content, number] : cases) {
        SCOPED_TRACE(content);
        ReplaceFile(folder / "p.json", std::string_view(content));
        const LogCapture log;
        std::vector<FileProblem> problems;
        Preferences preferences(folder / "p.json", FileAccess::Normal,
                                [&](FileProblem problem) { problems.push_back(std::move(problem)); });
        // Nothing is rescued from a damaged file, not even an entry that could still be read.
        EXPECT_FALSE(preferences.Has("quality"));
        preferences.SetInt("new", 1);
        // Writes a new file in place of the damaged one. The copy must still hold the old content
        // afterwards.
        preferences.Save();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].kind, FileProblem::Kind::Damaged);
        // The name holds the day's date, so it is taken from the first copy and the later ones are
        // measured against it: the second must be the same path with "-2" after it.
        if (first.empty()) first = problems[0].copy.string();
        EXPECT_EQ(problems[0].copy, first + number);
        EXPECT_EQ(ReadTextFile(problems[0].copy), content);
        EXPECT_TRUE(log.Contains(problems[0].copy.string()));
    }
    EXPECT_THAT(std::filesystem::path(first).filename().string(),
                testing::MatchesRegex(R"(p\.json\.damaged-[0-9]{4}-[0-9]{2}-[0-9]{2})"));
}

TEST(Preferences, ReportAFailedSaveOnceAndTryAgain) {
    const TempFolder folder;
    std::vector<FileProblem> problems;
    Preferences preferences(folder / "blocked" / "p.json", FileAccess::Normal,
                            [&](FileProblem problem) { problems.push_back(std::move(problem)); });
    // Put there after the preferences were opened, so that loading meets no problem and only
    // saving fails. The temporary stream closes at the end of the line.
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    const LogCapture log;
    preferences.SetInt("coins", 5);
    preferences.Save();
    // Fails like the save before it, but must add neither a warning nor a problem.
    preferences.Save();
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, FileProblem::Kind::NotSaved);
    EXPECT_EQ(problems[0].file, folder / "blocked" / "p.json");

    std::filesystem::remove(folder / "blocked");
    // The value outlived the failed saves in memory. This call has to make the folder as well as
    // the file.
    preferences.Save();
    EXPECT_EQ(Preferences(folder / "blocked" / "p.json").GetInt("coins"), 5);
}

TEST(Host, IsOneDevicePerDataFolderAndKeepsItsSecretsPrivate) {
    const TempFolder folder;
    std::string id;
    {
        // The id and the token have to be on disk once this host is gone, as the next one reads
        // them from the same folder.
        HeadlessHost host({.dataFolder = folder.Path()});
        id = host.DeviceId();
        host.Credentials().SetText("Token", "secret");
    }
    HeadlessHost again({.dataFolder = folder.Path()});
    EXPECT_GE(id.size(), 32u);
    EXPECT_EQ(again.DeviceId(), id);
    EXPECT_NE(HeadlessHost().DeviceId(), id);
    EXPECT_EQ(again.Credentials().GetText("Token"), "secret");
    // Credentials have a file of their own, and their keys must not show up among the preferences.
    EXPECT_FALSE(again.GetPreferences().Has("Token"));
    EXPECT_TRUE(IsOwnerOnly(folder / "credentials.json"));
    EXPECT_TRUE(IsOwnerOnly(folder / "device_id"));
}

TEST(Host, DoesNotLogWhatDamagedCredentialsHold) {
    const TempFolder folder;
    ReplaceFile(folder / "credentials.json", std::string_view(R"({"Token": "secret)"));
    const LogCapture log;
    const HeadlessHost host({.dataFolder = folder.Path()});
    EXPECT_TRUE(log.Contains("credentials.json.damaged"));
    // The message about the damage may name the file but must not quote its text.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(Host, SetsADamagedDeviceIdAsideAndTakesAwayWhatCutWritesLeft) {
    const TempFolder folder;
    ReplaceFile(folder / "device_id", std::string_view("not an id\n"));
    // What writes of the settings, the device, replays, banners and the saved data leave when they are cut short.
    const char* cut[] = {"preferences.json.0123abcd.tmp",
                         "device_id.89abcdef.tmp",
                         "replays/replay_2027-01-06--12-00-00/replay.json.0a1b2c3d.tmp",
                         "AdvertisementBanners/arena.png.ffffffff.tmp",
                         "gamedata.dec.01234567.tmp",
                         "server/server.sqlite.76543210.tmp-journal"};
    // These stay because their names differ from the pattern of a cut write, which is a dot, eight
    // lower-case hex digits and ".tmp": the first has no such ending, the second no digits, and
    // the third has capitals.
    const char* others[] = {"replays/replay_2027-01-06--12-00-00/replay.json", "notes.tmp", "arena.0123ABCD.tmp"};
    for (const char* name : cut) ReplaceFile(folder / name, std::string_view("{\"half"));
    for (const char* name : others) ReplaceFile(folder / name, std::string_view("kept"));
    HeadlessHost host({.dataFolder = folder.Path()});
    const std::string id = host.DeviceId();

    const std::vector<FileProblem> problems = host.TakeFileProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, FileProblem::Kind::Damaged);
    EXPECT_EQ(problems[0].file, folder / "device_id");
    EXPECT_EQ(ReadTextFile(problems[0].copy), "not an id\n");
    EXPECT_EQ(ReadTextFile(folder / "device_id"), id + "\n");
    // Taking the problems empties the list, so each is handed out once.
    EXPECT_THAT(host.TakeFileProblems(), testing::IsEmpty());
    for (const char* name : cut) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const char* name : others) EXPECT_EQ(ReadTextFile(folder / name), "kept") << name;
}

TEST(Host, WritesNothingInAFolderThatCannotBeWrittenAndKeepsWhatIsThere) {
    const TempFolder folder;
    std::string id;
    {
        HeadlessHost host({.dataFolder = folder / "known"});
        id = host.DeviceId();
        host.GetPreferences().SetInt("volume", 3);
    }
    const std::string saved = ReadTextFile(folder / "known" / "preferences.json");
    // A full disk and a read-only one both stop writing, but only the first may be reported as
    // full.
    for (const auto& [error, full] : {std::pair(ENOSPC, true), std::pair(EROFS, false)}) {
        SimulateWriteError(folder.Path(), error);
        {
            HeadlessHost known({.dataFolder = folder / "known"});
            EXPECT_EQ(known.DeviceId(), id);
            EXPECT_EQ(known.GetPreferences().GetInt("volume"), 3);
            // The change holds for as long as this host lives, although it cannot be saved.
            known.GetPreferences().SetInt("volume", 4);
            known.GetPreferences().Save();
            EXPECT_EQ(known.GetPreferences().GetInt("volume"), 4);
            ASSERT_TRUE(known.DataFolderProblem().has_value());
            EXPECT_EQ(known.DataFolderProblem()->diskFull, full);
            const std::vector<FileProblem> problems = known.TakeFileProblems();
            // The failed save adds no second problem to the one about the folder.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].kind, FileProblem::Kind::NotWritable);

            HeadlessHost fresh({.dataFolder = folder / "new"});
            // With nowhere to store an id, the host still makes one and must keep to it for its
            // lifetime.
            EXPECT_EQ(fresh.DeviceId().size(), 64u);
            EXPECT_EQ(fresh.DeviceId(), fresh.DeviceId());
        }
        // Read after the hosts are gone, so that whatever they write on their way out is covered
        // too.
        EXPECT_EQ(ReadTextFile(folder / "known" / "preferences.json"), saved);
        EXPECT_FALSE(std::filesystem::exists(folder / "new" / "device_id"));

        // What cannot be read there cannot be set aside either, and stays as it is.
        SimulateWriteError(folder.Path(), 0);
        ReplaceFile(folder / "spoilt" / "device_id", std::string_view("spoilt"));
        SimulateWriteError(folder.Path(), error);
        {
            HeadlessHost spoilt({.dataFolder = folder / "spoilt"});
            EXPECT_EQ(spoilt.DeviceId().size(), 64u);
            // The player hears of it all the same.
            const std::vector<FileProblem> problems = spoilt.TakeFileProblems();
            // The damage comes second in the list, after another problem.
            ASSERT_EQ(problems.size(), 2u);
            EXPECT_EQ(problems[1].kind, FileProblem::Kind::Damaged);
            EXPECT_EQ(problems[1].file, folder / "spoilt" / "device_id");
            // An empty path says that no copy was made.
            EXPECT_EQ(problems[1].copy, std::filesystem::path());
        }
        EXPECT_EQ(ReadTextFile(folder / "spoilt" / "device_id"), "spoilt");
    }
    // No object here ends the simulation, so it is switched off by hand before the folder is
    // removed.
    SimulateWriteError(folder.Path(), 0);
}

TEST(Host, OpensOnlyWebAddresses) {
    HeadlessHost host;
    // Covers other schemes, something that looks like a command line option, no scheme, no host
    // name, a space, a line break, and a web address hidden behind another scheme.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "example.org", "https://", "",
                            "http:///path", "https://a.example/x y", "https://a.example/\n", "x#://http://a.example"}) {
        EXPECT_FALSE(host.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(host.OpenUrl("HTTPS://a.example/terms?a=1&b=$(2)#top"));
    // The accepted address arrives letter for letter, and as the only element it shows that none
    // of the refused ones got through.
    EXPECT_THAT(host.openedUrls, testing::ElementsAre("HTTPS://a.example/terms?a=1&b=$(2)#top"));
}

TEST(Host, TellsLocalTimeOnBothSidesOfAChangeOfClocks) {
    HeadlessHost host;
    // The clocks go from one hour ahead to two at 01:00 UTC. Half an hour before is 00:30 UTC, or
    // 01:30 local time; half an hour after is 01:30 UTC, or 03:30, so no local time falls between
    // 02:00 and 03:00.
    const UtcTime change = sys_days(2027y / 3 / 28) + 1h;
    host.utcOffset = [change](UtcTime at) { return at < change ? 1h : 2h; };
    EXPECT_EQ(FormatTime(host.ToLocal(change - 30min), "HH:mm"), "01:30");
    EXPECT_EQ(FormatTime(host.ToLocal(change + 30min), "HH:mm"), "03:30");
}

TEST(StackTrace, NamesTheCallersByTheirFunctions) {
    const std::string trace = CurrentStackTrace();
    // Its caller runs inside the test framework, whose functions have names.
    EXPECT_THAT(trace, testing::StartsWith("  at "));
    EXPECT_THAT(trace, testing::HasSubstr("testing::"));
    // The argument leaves out frames from the near end, so the trace has fewer lines.
    EXPECT_LT(std::ranges::count(CurrentStackTrace(1), '\n'), std::ranges::count(trace, '\n'));
}

TEST(LocalTime, IsWrittenByPattern) {
    const LocalTime time = local_days(2024y / 3 / 5) + 17h + 4min + 9s + 250ms;
    EXPECT_EQ(FormatTime(time, "yyyy-MM-dd--HH-mm-ss"), "2024-03-05--17-04-09");
    // Text in single quotes is copied as it is, which keeps the letters of "days" from being read
    // as a pattern. A single `d` or `M` writes no leading zero.
    EXPECT_EQ(FormatTime(time, "'| <b>'d.M.'</b>' HH:mm '| {0} days'"), "| <b>5.3.</b> 17:04 | {0} days");
    // The day is a Tuesday, so Monday counts as 1.
    EXPECT_EQ(ToCalendar(time).weekday, 2);
    EXPECT_EQ(ToCalendar(time).millisecond, 250);
}

}  // namespace
}  // namespace fizzwick
