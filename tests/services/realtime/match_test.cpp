/*
 * Runs lockstep sessions over the match link of a room and compares their checksums. Start puts a
 * peer on a game's room, and Play moves the network and the sessions on together. The tests cover
 * a delayed player, one who returns with a snapshot, and a link that outlives its room.
 */
#include "online_rig/tiny_peer.h"
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::Pair;
using testing::UnorderedElementsAre;

class MatchInARoom : public RealtimeFixture {
protected:
    TinyPeer& Start(Game& game, std::optional<lockstep::Snapshot> snapshot = {}) {
        return peers_.emplace_back(game.rooms, 3, "rules", std::move(snapshot));
    }

    void Play(Duration duration) {
        for (Duration passed{}; passed < duration; passed += kFrame) {
            // The network goes first and the sessions then advance by the same frame, so 5s is 500
            // such turns.
            Run(kFrame);
            for (TinyPeer& peer : peers_) peer.Session().Update(kFrame);
        }
    }

    std::list<TinyPeer> peers_;
};

TEST_F(MatchInARoom, ThePlayersOfARoomGetTheSameTicksAndNobodyElses) {
    Game& slow = InRoom("slow");
    slow.link->SetDelay(100ms);
    const TinyPeer& ann = Start(InRoom("ann"));
    const TinyPeer& bob = Start(slow);
    const TinyPeer& elsewhere = Start(InRoom("cy", {}, "another"));
    Play(5s);

    EXPECT_EQ(ann.ChecksumAt(300), bob.ChecksumAt(300));
    EXPECT_EQ(ann.PlayersPresent(), 2);
    EXPECT_EQ(elsewhere.PlayersPresent(), 1);
    // The second value tells matches apart: the two in one room share 1, the other room has 2.
    EXPECT_THAT(matchEntries_, UnorderedElementsAre(Pair("ann", 1), Pair("slow", 1), Pair("cy", 2)));
}

TEST_F(MatchInARoom, WhoseLinkDropsGoesAbsentAndComesBackInStepFromASnapshot) {
    Game& bobsGame = InRoom("bob");
    TinyPeer& ann = Start(InRoom("ann"));
    Start(bobsGame);
    Play(1s);
    bobsGame.link->Cut();
    Play(200ms);
    EXPECT_EQ(ann.PlayersPresent(), 1);

    bobsGame.link->Restore();
    bobsGame.Connect();
    Play(100ms);
    bobsGame.rooms.JoinRoom("room");
    Play(100ms);
    // Taken once bob is back in the room, so that his new peer can start from ann's present state.
    const TinyPeer& bob = Start(bobsGame, ann.Session().TakeSnapshot());
    Play(3s);
    EXPECT_EQ(ann.PlayersPresent(), 2);
    EXPECT_EQ(ann.ChecksumAt(300), bob.ChecksumAt(300));
    // bob enters twice, and the same number shows that it is still the same match.
    EXPECT_THAT(matchEntries_, UnorderedElementsAre(Pair("ann", 1), Pair("bob", 1), Pair("bob", 1)));
}

TEST_F(MatchInARoom, TheLinkOfARoomThatWasLeftReachesNoLaterRoom) {
    Game& ann = InRoom("ann", {}, "first");
    const auto oldLink = ann.rooms.MatchLink();
    ann.rooms.LeaveRoom();
    EXPECT_EQ(ann.rooms.MatchLink(), nullptr);
    ann.rooms.JoinOrCreateRoom("room", {});
    Run();

    // By now ann is in another room, and an entry in matchEntries_ would mean that the old link
    // had reached it.
    oldLink->Send(Bytes{0}, Delivery::Reliable);
    Run();
    EXPECT_TRUE(ann.rooms.InRoom());
    EXPECT_THAT(matchEntries_, testing::IsEmpty());
}

}  // namespace
}  // namespace fizzwick::services
