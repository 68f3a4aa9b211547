#include "base/files.h"
#include "framework/net/realtime.h"
#include "multiplayer/online_steps.h"
#include "support/server_process.h"

namespace fizzwick {
namespace {

constexpr const char* kGuestScript = R"(
signin
click Apply
wait Main
run 3
click ModeButton
click Custom/Face/Join
click Box/Tag
type {}
key Return
wait CustomMatchLobby
round
key Space 0.2
wait MatchOverScreen 60
run 1
ui
click Buttons/Leave
wait CustomMatchLobby
run 8
expect Players [2/2]
run 3
)";

// This test's process is the one game and fizzwick-drive the other, on real time. Either fails on the error that
// differing checksums log. Afterwards both meet again, and the owner has its room back.
TEST(TwoProcesses, FinishACustomMatchThroughTheServerAlikeAndMeetAgain) {
    const TempFolder folder;
    ServerProcess server(folder.Path() / "server");
    Driver owner({.game = {.services = {.serverUrl = server.Url()}}});
    owner.SignIn();
    owner.Click("Apply");
    owner.Wait("Main");
    const std::string tag = CreateCustomRoom(owner);
    SetUpADuel(owner);

    const std::string result = fmt::format("WinnerName \"{}\"", Realtime().LocalPlayer().nickname);
    ReplaceFile(folder.Path() / "guest.drive", fmt::format(kGuestScript, tag));
    ChildProcess guest("fizzwick-drive", {"--server", server.Url(), folder.Path() / "guest.drive"});
    owner.RunUntil([&] { return owner.Shows("Players [2/2]") || guest.Wait({}); }, 90);
    ASSERT_TRUE(owner.Shows("Players [2/2]")) << guest.Output();
    owner.Click("Lobby/Container/Start");
    owner.Wait("MatchOverScreen", 90);
    owner.Run(1);
    EXPECT_THAT(owner.Describe(), testing::HasSubstr(result));

    owner.Click("Buttons/Leave");
    owner.Wait("CustomMatchLobby");
    EXPECT_TRUE(owner.RunUntil([&] { return owner.Shows("Players [2/2]") || guest.Wait({}); }, 30));
    owner.Expect("Start", 5);
    owner.RunUntil([&] { return guest.Wait({}).has_value(); }, 60);
    EXPECT_EQ(guest.Wait({}), 0) << guest.Output();
    EXPECT_THAT(guest.Output(), testing::HasSubstr(result));
}

}  // namespace
}  // namespace fizzwick
