/*
 * Steps that tests take on a player's behalf, and readings of what that player's game holds. The
 * steps click through the menus and wait for the screen they lead to, so the next step can follow
 * directly. Several free functions of the game, such as RunningGame and ShowLayer, take no player,
 * so GetApp comes first to select whose app they act on.
 */
#include "multiplayer/online_steps.h"

#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

// Null while that player has no match, so callers must check before using it.
const MatchGame* MatchOf(OnlineGame& game) {
    game.GetApp();
    return RunningGame();
}

}  // namespace

std::string RoomOf(OnlineGame& game) {
    const services::Room* room = game.Realtime().CurrentRoom();
    return room ? room->name : "";
}

std::string RoundTripName(const testing::TestParamInfo<Duration>& info) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(info.param).count();
    // Test names may hold only letters, digits and underscores, hence no "200 ms". Fractions are
    // cut off, so two round trips below a millisecond would both be called "Instant" and clash.
    return ms == 0 ? "Instant" : fmt::format("Ms{}", ms);
}

std::vector<std::string> NamesOnPodiums(OnlineGame& game) {
    std::vector<std::string> names;
    for (const RemotePlayerSlot& slot : game.Get<BotsSlotManager>().RemotePlayerSlots) {
        // Free slots are skipped, so a position in the result is not a slot number.
        if (!slot.IsFree()) names.push_back(slot.Username());
    }
    return names;
}

std::string NameOf(OnlineGame& game) {
    return game.Realtime().LocalPlayer().nickname;
}

void ChooseMode(Driver& game, std::string_view mode) {
    game.Click("ModeButton");
    game.Click(mode);
    game.Wait("Main");
}

void RevisitMainMenu(Driver& game) {
    game.GetApp();
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Main, 0);
    game.Run(1.5);
}

std::string CreateCustomRoom(Driver& game) {
    game.Click("ModeButton");
    game.Click("Custom/Face/Create");
    game.Click("Options/Create");
    game.Wait("CustomMatchLobby");
    return Realtime().CurrentRoom()->properties.Get<std::string>(RoomKeys::ROOMTAG_KEY).value();
}

void SetUpADuel(Driver& owner) {
    owner.Click("Owner/Setup");
    // Two clicks to the left on each choice bring the default set-up down to two players and one
    // win.
    for (const char* fewer : {"Players", "Players", "Wins", "Wins"}) owner.Click(std::string(fewer) + "/Choice/Left");
    owner.Click("Options/Create");
    owner.Run(1);
}

void JoinByTag(Driver& game, const std::string& tag) {
    game.Run(1.5);  // For the next room list.
    game.Click("ModeButton");
    game.Click("Custom/Face/Join");
    game.Click("Box/Tag");
    game.Type(tag);
    game.PressKey(Key::Return);
    game.Wait("CustomMatchLobby");
}

// Peers compare their checksums once a second, and the driver fails on the error that a difference logs.
void ExpectInStep(OnlineGame& a, OnlineGame& b) {
    const auto playing = [&] { return MatchOf(a) && MatchOf(b) && a.IsShown("InGameHUD") && b.IsShown("InGameHUD"); };
    // Guards the pointers used below. In a helper, a failed ASSERT leaves only the helper, so the
    // calling test would go on.
    ASSERT_TRUE(a.RunUntil(playing, 40)) << a.Describe() << b.Describe();
    const int start = MatchOf(b)->Verified().Number();
    a.PressKey(Key::D, 3);
    // Holding a key on one side must not stall the other: its verified frames go on.
    EXPECT_GT(MatchOf(b)->Verified().Number(), start);
    // The peers need not have verified the same frame at this instant, so a gap of up to 30 is
    // accepted.
    EXPECT_NEAR(MatchOf(a)->Verified().Number(), MatchOf(b)->Verified().Number(), 30);
    EXPECT_EQ(RoomOf(a), RoomOf(b));
    EXPECT_EQ(MatchOf(a)->RuntimeConfig().ToByteArray(), MatchOf(b)->RuntimeConfig().ToByteArray());
}

}  // namespace fizzwick
