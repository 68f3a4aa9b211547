/*
 * Seats several pads at one machine and checks who sits where, what is published about them and
 * which robot each steers. Pads join in the menu by a button press, their records are kept by seat
 * number, and the room's player properties repeat them as the account's id with a suffix. The
 * tests plug, unplug and press pads, then compare these views with each other or with the robots'
 * movements.
 */
#include "frontend/menu/local_multi_player_component.h"
#include "match/input/local_multiplayer/controller.h"
#include "match/match_fixture.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

using enum PadControl;
using testing::ElementsAre;

struct LocalPlayers : MatchFixture {
    /// Offline, where every ability may be chosen. The first pad is the signed-in player's.
    void Seat(int pads) {
        // The first pad is plugged in before the start and so needs no press to join. The others
        // join by pressing Action1 once the menu is up.
        game.Plug(1);
        game.StartOffline();
        for (int pad = 2; pad <= pads; ++pad) game.PressPad(pad, Action1);
    }

    // Returned by reference, so a test can change a seat's record in place.
    static std::map<int, RuntimePlayer>& Records() { return LocalRuntimePlayerManager::Instance()->Players; }

    /// What follows the account's id in each published entry.
    static std::vector<std::string> Published() {
        std::vector<std::string> suffixes;
        for (const PlayerProperty& entry : RoomManager::GetPlayerProperties(Realtime().LocalPlayer())) {
            // An id without a plus sign makes find return npos, which substr would reject by
            // throwing; limited to the size, it gives an empty suffix. "abc+1" gives "+1".
            suffixes.push_back(entry.PlayfabId.substr(std::min(entry.PlayfabId.find('+'), entry.PlayfabId.size())));
        }
        return suffixes;
    }
};

TEST_F(LocalPlayers, APadJoinsGetsReadyAndLeavesWithoutPressingPlay) {
    Seat(2);
    const Ref<LocalMultiPlayerComponent> seats = FindComponent<LocalMultiPlayerComponent>();
    EXPECT_THAT(Published(), ElementsAre("", "+1"));
    game.PressPad(1, Action1);
    game.Expect("Not all local players are ready");

    game.PressPad(2, Action1);
    EXPECT_TRUE(seats->AllPlayersReady());
    // The same button goes back one step at a time: first it withdraws the readiness, then it
    // gives up the seat.
    game.PressPad(2, Action2);
    EXPECT_FALSE(seats->AllPlayersReady());
    game.PressPad(2, Action2);
    EXPECT_THAT(Published(), ElementsAre(""));
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Main"));
}

TEST_F(LocalPlayers, EveryPadShowsWhereItSitsAlsoWhenItIsTheOnlyOne) {
    const auto seats = [] {
        std::vector<int> shown;
        for (const Ref<Controller>& widget : FindComponents<Controller>()) shown.push_back(widget->PlayerIndex());
        return shown;
    };
    Seat(1);
    EXPECT_THAT(seats(), ElementsAre(0));
    game.Plug(2);
    // A pad that is plugged in but has not joined is shown with -1 for its seat.
    EXPECT_THAT(seats(), ElementsAre(0, -1));
}

TEST_F(LocalPlayers, AGapInTheSeatsMisleadsNobody) {
    Seat(3);
    game.PressPad(2, Action2);
    const std::string robot = Records()[2].CharacterConfig;
    const std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    // The seat holds the first two abilities. Changing the first slot must pass over the one in
    // the second slot, and so lands on the third.
    Records()[2].AbilityA = abilities[0].Asset->Guid;
    Records()[2].AbilityB = abilities[1].Asset->Guid;

    game.PressPad(3, LeftBumper);
    EXPECT_EQ(Records()[2].AbilityA, abilities[2].Asset->Guid);
    // A roll may give the same robot again, so it is repeated up to nine times until it differs.
    for (int roll = 0; roll < 9 && Records()[2].CharacterConfig == robot; ++roll) game.PressPad(3, Action4);
    EXPECT_NE(Records()[2].CharacterConfig, robot);

    game.Unplug(3);
    EXPECT_THAT(Published(), ElementsAre(""));
    game.Plug(3);
    // The pad returns to its old seat 2, although seat 1 is free.
    EXPECT_THAT(Published(), ElementsAre("", "+2"));

    game.Unplug(1);
    EXPECT_THAT(Published(), ElementsAre(""));
}

TEST_F(LocalPlayers, EachSteersItsOwnRobotEvenAfterAnotherIsUnplugged) {
    Seat(3);
    StartQuietMatch();
    game.AwaitRound();
    // Lists the robots that moved while one pad was pressed. Pad n belongs to player n - 1 and is
    // steered away from its starting side; 0.5 is the least distance that counts.
    const auto movedBy = [&](int pad) {
        const std::array before = {ShownPosition(0), ShownPosition(1), ShownPosition(2)};
        game.PressPad(pad, StartsOnTheLeft(pad - 1) ? DPadRight : DPadLeft, 0.4);
        game.Run(0.2);
        std::vector<int> moved;
        for (int player = 0; player < 3; ++player) {
            if (glm::distance(before[player], ShownPosition(player)) > 0.5f) moved.push_back(player);
        }
        return moved;
    };
    EXPECT_THAT(movedBy(1), ElementsAre(0));
    EXPECT_THAT(movedBy(2), ElementsAre(1));
    game.Unplug(2);
    // With pad 2 gone, pad 3 must keep its own robot and not move up to the freed one. Pad 2 then
    // gets its robot back.
    EXPECT_THAT(movedBy(3), ElementsAre(2));
    EXPECT_THAT(movedBy(2), ElementsAre(1));
}

}  // namespace
}  // namespace fizzwick
