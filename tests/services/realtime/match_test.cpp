#include "services/realtime/realtime_fixture.h"
#include "services/realtime/scripted_player.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::Pair;
using testing::UnorderedElementsAre;

class MatchInARoom : public RealtimeFixture {
protected:
    ScriptedPlayer& Start(Game& game) { return players_.emplace_back(game.rooms.MatchLink(), 3); }

    void Play(Duration duration, int lastTick = lockstep::kMaxTick) {
        for (Duration passed{}; passed < duration; passed += kFrame) {
            Run(kFrame);
            for (ScriptedPlayer& player : players_) player.Update(kFrame, lastTick);
        }
    }

    std::list<ScriptedPlayer> players_;
};

TEST_F(MatchInARoom, ThePlayersOfARoomGetTheSameTicksAndNobodyElses) {
    Game& slow = InRoom("slow");
    slow.link->SetDelay(100ms);
    const ScriptedPlayer& ann = Start(InRoom("ann"));
    const ScriptedPlayer& bob = Start(slow);
    const ScriptedPlayer& elsewhere = Start(InRoom("cy", {}, "another"));
    Play(6s, 300);

    EXPECT_EQ(std::pair(ann.Ticks(), bob.Ticks()), std::pair(300, 300));
    EXPECT_EQ(ann.State(), bob.State());
    EXPECT_EQ(ann.PlayersHeard(), 2);
    EXPECT_EQ(elsewhere.PlayersHeard(), 1);
    EXPECT_THAT(matchEntries_, UnorderedElementsAre(Pair("ann", 1), Pair("cy", 2), Pair("slow", 1)));
}

TEST_F(MatchInARoom, ThePlayerWhoseLinkDropsGoesAbsentAndCanComeBack) {
    Game& bobsGame = InRoom("bob");
    const ScriptedPlayer& ann = Start(InRoom("ann"));
    Start(bobsGame);
    Play(1s);
    bobsGame.link->Cut();
    Play(200ms);
    EXPECT_EQ(ann.PlayersHeard(), 1);

    bobsGame.link->Restore();
    bobsGame.Connect();
    Play(100ms);
    bobsGame.rooms.JoinRoom("room");
    Play(100ms);
    const ScriptedPlayer& bob = Start(bobsGame);
    Play(2s);
    EXPECT_EQ(ann.PlayersHeard(), 2);
    EXPECT_GT(bob.Ticks(), 180);
    EXPECT_FALSE(ann.Desynced() || bob.Desynced());
    EXPECT_THAT(matchEntries_, UnorderedElementsAre(Pair("ann", 1), Pair("bob", 1), Pair("bob", 1)));
}

TEST_F(MatchInARoom, TheLinkOfARoomThatWasLeftReachesNoLaterRoom) {
    Game& ann = InRoom("ann", {}, "first");
    const auto oldLink = ann.rooms.MatchLink();
    ann.rooms.LeaveRoom();
    EXPECT_EQ(ann.rooms.MatchLink(), nullptr);
    ann.rooms.JoinOrCreateRoom("room", {});
    Run();

    players_.emplace_back(oldLink, 3);
    Run();
    EXPECT_FALSE(ann.rooms.MatchLink()->Receive()) << "the relay has answered";
}

}  // namespace
}  // namespace fizzwick::services
