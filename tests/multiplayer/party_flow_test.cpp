#include "multiplayer/social/party/party_flow.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/flow_rig.h"

namespace fizzwick {
namespace {

using namespace testing;
using State = PartyFlow::State;

/// A party's room, the members' whereabouts and a clock that the test moves by hand. What the flow does is written
/// down in `calls`.
struct FakeWorld : PartyWorld, CallLog {
    double now = 0;
    bool gathering = true;
    bool alone = false;
    bool master = true;
    bool inLobby = false;
    bool everybodyReady = true;
    bool custom = false;
    bool answers = true;
    std::string room = "party";
    std::string meetingPlace = "lea_me";
    std::optional<std::string> leaderNickname = "Lea";
    int roomTimer = 2;
    std::map<std::string, std::string> whereabouts;

    double Now() const override { return now; }
    bool Gathering() const override { return gathering; }
    bool IsAlone() const override { return alone; }
    bool IsMaster() const override { return master; }
    bool InLobby() const override { return inLobby; }
    std::string RoomName() const override { return room; }
    std::string MeetingPlace() const override { return meetingPlace; }
    std::optional<std::string> LeaderNickname() const override { return leaderNickname; }
    bool IsCustomMatch() const override { return custom; }
    int ReadyTime() const override { return 3; }
    void PublishTimer(int seconds) override { Call("timer " + std::to_string(seconds)); }
    int RoomTimer() const override { return roomTimer; }
    bool EverybodyReady() const override { return everybodyReady; }
    void LeavePartyRoom() override {
        Call("leave");
        room.clear();
    }

    void StartMatchmaking() override { Call("matchmaking"); }
    bool AskWhereIs(const std::string& userId) override {
        Call("ask " + userId);
        return answers;
    }
    std::string RoomOf(const std::string& userId) const override {
        const auto found = whereabouts.find(userId);
        return found == whereabouts.end() ? "" : found->second;
    }
    void JoinLeader(const std::string& leaderRoom, bool isCustomMatch) override {
        Call("join " + (leaderRoom.empty() ? "as leader" : leaderRoom) + (isCustomMatch ? " custom" : ""));
    }
    void GiveUpOnLeader() override { Call("give up"); }

    void ShowTime() override {}
    void AnnounceLeftSetupRoom() override { Call("left setup room"); }
    void GoOnWithoutLeader(const std::string& leaderId) override { Call("without " + leaderId); }
};

struct Party : Test {
    /// Moves the clock in frames of a tenth of a second.
    void Run(double seconds) { RunFrames(world.now, flow, seconds); }

    /// In the party's room, its master or not, with everybody ready.
    void AllReady() {
        flow.OnJoinedPartyRoom();
        world.master ? flow.ResetTimer() : flow.FollowRoomTimer();
        flow.OnReadinessChanged();
    }

    FakeWorld world;
    PartyFlow flow{world};
};

TEST_F(Party, TheMasterCountsDownAndLeadsTheWayOnceInTheLobby) {
    AllReady();
    EXPECT_EQ(flow.CurrentState(), State::CountingDown);
    Run(2.5);
    EXPECT_EQ(flow.Timer(), 1);
    EXPECT_THAT(world.Take(), ElementsAre("timer 3"));
    Run(1);
    EXPECT_THAT(world.Take(), ElementsAre("matchmaking"));
    EXPECT_EQ(flow.CurrentState(), State::Leading);

    flow.OnJoinedLobby();
    EXPECT_THAT(world.Take(), ElementsAre("left setup room", "join as leader"));
    EXPECT_FALSE(flow.Joined());
    EXPECT_TRUE(flow.SetOff());
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

TEST_F(Party, AMemberCountsWithoutActingAndAnUnreadyPlayerStopsTheCount) {
    world.master = false;
    AllReady();
    Run(5);
    EXPECT_THAT(world.Take(), IsEmpty());
    EXPECT_EQ(flow.CurrentState(), State::Idle);
    EXPECT_TRUE(flow.AllReady());

    world.master = true;
    world.everybodyReady = false;
    flow.OnReadinessChanged();
    EXPECT_THAT(world.Take(), ElementsAre("timer 3"));
    Run(5);
    EXPECT_THAT(world.Take(), IsEmpty());
    // The party has set off once, and stays together.
    EXPECT_TRUE(flow.SetOff());
    EXPECT_FALSE(flow.AllReady());
}

TEST_F(Party, ALeaderWhoLeftOnceAllWereReadyIsAwaitedAndThenGoneWithout) {
    world.master = false;
    AllReady();
    EXPECT_FALSE(flow.OnMemberChanged("Bo", false));
    flow.OnReadinessChanged();
    EXPECT_TRUE(flow.OnMemberChanged("Lea", false));
    flow.AwaitLeaderWord("lea");
    Run(4.5);
    EXPECT_THAT(world.Take(), IsEmpty());
    Run(1);
    EXPECT_THAT(world.Take(), ElementsAre("without lea"));
    EXPECT_FALSE(flow.SetOff());

    // Somebody who comes is nobody's leader, and the word of one that led the way ends nothing once out of the room.
    EXPECT_FALSE(flow.OnMemberChanged("Lea", true));
    flow.OnReadinessChanged();
    EXPECT_TRUE(flow.OnMemberChanged("Lea", false));
    flow.AwaitLeaderWord("lea");
    world.gathering = false;
    Run(6);
    EXPECT_THAT(world.Take(), IsEmpty());
}

TEST_F(Party, AMemberFindsTheRoomThatItsLeaderEndedUpIn) {
    struct Case {
        const char* leaderIn;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        // Still in the party's room, then in its match's.
        {"party", {"leave", "ask lea", "ask lea", "join match"}},
        // Back in the room where they meet again: not worth following.
        {"lea_me", {"leave", "ask lea", "ask lea", "give up"}},
    };
    for (const Case& test : cases) {
        world = {};
        flow.Reset();
        world.whereabouts["lea"] = "party";
        flow.FollowLeader("lea", false);
        EXPECT_EQ(flow.CurrentState(), State::FindingLeader);
        Run(1);
        world.inLobby = true;
        Run(0.1);
        flow.OnFriendListUpdated();
        Run(0.1);
        world.whereabouts["lea"] = test.leaderIn == std::string("party") ? "match" : test.leaderIn;
        Run(0.3);
        flow.OnFriendListUpdated();
        Run(1);
        EXPECT_THAT(world.Take(), ElementsAreArray(test.calls)) << test.leaderIn;
        EXPECT_EQ(flow.CurrentState(), State::Idle);
    }
}

TEST_F(Party, TheSearchForTheLeaderEndsWhenItsPatienceRunsOutOrItLeavesTheParty) {
    world.answers = false;
    world.inLobby = true;
    flow.FollowLeader("lea", true);
    Run(14.9);
    EXPECT_EQ(flow.CurrentState(), State::FindingLeader);
    Run(1);
    EXPECT_EQ(flow.CurrentState(), State::Idle);
    const std::vector<std::string> calls = world.Take();
    EXPECT_THAT(calls, Contains("give up"));
    EXPECT_GT(std::ranges::count(calls, "ask lea"), 40);

    world.room = "party";
    flow.FollowLeader("lea", true);
    world.meetingPlace.clear();
    Run(0.5);
    EXPECT_THAT(world.Take(), ElementsAre("leave", "ask lea", "give up"));
}

TEST_F(Party, AResetDropsWhateverIsUnderWay) {
    AllReady();
    flow.AwaitLeaderWord("lea");
    flow.Reset();
    Run(10);
    EXPECT_THAT(world.Take(), ElementsAre("timer 3"));
    EXPECT_FALSE(flow.Joined() || flow.AllReady() || flow.SetOff());
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

}  // namespace
}  // namespace fizzwick
