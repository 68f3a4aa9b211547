#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "base/files.h"
#include "base/json_record.h"
#include "drive/driver.h"
#include "server/tournaments/series.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Both games come up and sign up in that time, together some ten seconds in the release build, before sign-up closes
/// half a minute ahead of the start. Starts fall on whole minutes, so the wait is up to a minute longer than this.
constexpr auto kTimeToSignUp = 45s + 30s;

constexpr const char* kLoserScript = R"(
signin
click Apply
wait Main
run 3
click Start/Tournaments
wait TournamentList
click Tournament(Clone)/Open#1
wait TournamentHub
click Registration/SignUp
expect Signed up
wait "Join your match," 240
click ActionBar/Join
wait InGameHUD 120
lose
wait MatchOverScreen 120
click Buttons/Leave
wait InGameHUD 120
lose
wait MatchOverScreen 120
click Buttons/Leave
wait "You finished #2" 120
)";

/// The first whole minute that leaves time enough.
UtcTime StartOfTheFinal() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return UtcTime(std::chrono::ceil<std::chrono::minutes>(now + kTimeToSignUp));
}

/// A copy of the server whose content holds nothing but an hourly final of two, with sign-up open at once, and lets a
/// new player into tournaments.
fs::path ServerWithAFinal(const fs::path& folder, UtcTime start) {
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "assets");
    fs::copy_file(ProgramFolder() / "fizzwick-server", folder / "bin/fizzwick-server");
    for (const char* content : {"server", "balance", "simulation", "arenas"}) {
        fs::copy(AssetPath(content), folder / "assets" / content, fs::copy_options::recursive);
    }

    const fs::path series = folder / "assets/server/tournaments.json";
    std::vector<server::SeriesRules> all = ReadJson<std::vector<server::SeriesRules>>(AsText(ReadFile(series)));
    server::SeriesRules final = all.front();
    final.key = "loopback-final";
    final.name = "Loopback Final";
    final.everyMinutes = 60;
    final.offsetMinutes = static_cast<int>(std::chrono::floor<std::chrono::minutes>(start.time_since_epoch()).count() %
                                           final.everyMinutes);
    final.signUpMinutes = final.everyMinutes;
    final.fee = 0;
    final.phases = {{.type = services::TournamentPhaseType::SingleEliminationBracket, .teams = 2, .finalBestOf = 3}};
    ReplaceFile(series, WriteJson(std::vector{final}));

    const fs::path titleData = folder / "assets/server/title_data.json";
    std::string text(AsText(ReadFile(titleData)));
    const std::string level = "\"TournamentMinLevel\": 3";
    const size_t at = text.find(level);
    if (at == std::string::npos) throw Error("{} does not set the level for tournaments", titleData.string());
    text.replace(at, level.size(), "\"TournamentMinLevel\": 1");
    ReplaceFile(titleData, text);
    return folder / "bin/fizzwick-server";
}

// This test's process wins a best of three against fizzwick-drive, on real time. The server runs the tournament.
TEST(TwoProcesses, PlayATournamentFinalAndSeeTheWinnerThePrizeAndTheReplay) {
    const TempFolder folder;
    ServerProcess server(folder.Path() / "data", {}, ServerWithAFinal(folder.Path() / "content", StartOfTheFinal()));
    ReplaceFile(folder.Path() / "loser.drive", kLoserScript);
    ChildProcess loser("fizzwick-drive", {"--server", server.Url(), folder.Path() / "loser.drive"});
    Driver winner({.game = {.services = {.serverUrl = server.Url()}}});
    winner.SignIn();
    winner.Click("Apply");
    winner.Wait("Main");
    winner.Run(3);
    winner.Click("Start/Tournaments");
    winner.Wait("TournamentList");
    winner.Click("Tournament(Clone)/Open#1");
    winner.Wait("TournamentHub");
    winner.Click("Registration/SignUp");
    winner.Expect("Signed up");
    const int coins = PlayFabManager::Instance()->Inventory.CurrencyGold;

    const auto loserGaveUp = [&] { return loser.Wait(0ms).has_value(); };
    winner.RunUntil([&] { return winner.Shows("Join your match,") || loserGaveUp(); }, 300);
    ASSERT_FALSE(loserGaveUp()) << loser.Output();
    winner.Click("ActionBar/Join");
    for (int game = 1; game <= 2; ++game) {
        winner.RunUntil([&] { return winner.IsShown("MatchOverScreen") || loserGaveUp(); }, 300);
        ASSERT_TRUE(winner.IsShown("MatchOverScreen")) << "game " << game << "\n" << loser.Output();
        winner.Run(1);
        winner.Click("Buttons/Leave");
        winner.Wait("TournamentHub", 60);
    }

    const std::string nick = PlayFabManager::Instance()->Profile.DisplayName();
    winner.Expect(fmt::format("| {}", nick), 30);
    winner.RunUntil([&] { return PlayFabManager::Instance()->Inventory.CurrencyGold >= coins + 200; }, 30);
    EXPECT_GE(PlayFabManager::Instance()->Inventory.CurrencyGold, coins + 200);

    winner.Click("ShowBracket");
    winner.Expect("Final | BO3 | Finished");
    winner.Click("Replays/Game2");
    winner.Wait("InGameHUD", 60);
    winner.Run(5);

    winner.RunUntil([&] { return loser.Wait(0ms).has_value(); }, 120);
    EXPECT_EQ(loser.Wait(0ms), 0) << loser.Output();
}

}  // namespace
}  // namespace fizzwick
