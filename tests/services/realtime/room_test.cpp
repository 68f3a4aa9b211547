/*
 * Plays out what the clients in one room see of each other: properties, the master role, settings
 * and calls. A test acts through a game's `rooms`, lets Run() carry the messages, then compares
 * Reports() and CurrentRoom() between the games. A property write shows in the writer's copy of
 * the room at once, but its report comes only with the echo from the server. So what is checked
 * before Run() is the local guess, and what is checked after it is the agreed state.
 */
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class InARoom : public RealtimeFixture {
protected:
    // The members below are initialized before this body runs, so it drops the reports of all
    // three joining.
    InARoom() { ClearReports(); }

    // The games join in this order: ann comes first and is master, and bob is next in line when
    // she leaves. Cy is named leader before joining.
    Game& ann_ = InRoom("ann", {.leader = "cy", .masterKeys = {"start"}});
    Game& bob_ = InRoom("bob");
    Game& cy_ = InRoom("cy");
};

TEST_F(InARoom, AnybodyWritesRoomPropertiesWhichKeepTheirTypesMergeAndCanBeDeleted) {
    const PropertyChanges all{{"bool", true},    {"byte", uint8_t{200}},  {"int", -5}, {"long", -(int64_t{1} << 40)},
                              {"text", "Grüße"}, {"bytes", Bytes{0, 255}}};
    bob_.rooms.SetRoomProperties(all);
    EXPECT_EQ(bob_.CurrentRoom().properties.Get<int32_t>("int"), -5) << "the writer sees it at once";
    EXPECT_THAT(bob_.Reports(), IsEmpty());
    Run();
    ann_.rooms.SetRoomProperties({{"bool", std::nullopt}, {"new", 1}});
    Run();

    const Properties expected{{"byte", uint8_t{200}},   {"int", -5}, {"long", -(int64_t{1} << 40)}, {"text", "Grüße"},
                              {"bytes", Bytes{0, 255}}, {"new", 1}};
    for (Game* game : {&ann_, &bob_, &cy_}) {
        EXPECT_THAT(game->Reports(), ElementsAre("room bool,byte,bytes,int,long,text", "room -bool,new"));
        EXPECT_EQ(game->CurrentRoom().properties, expected);
    }
    EXPECT_EQ(InRoom("latecomer").CurrentRoom().properties, expected);
    // The stored int would fit into 64 bits, but Get wants the exact type and finds nothing.
    EXPECT_FALSE(expected.Get<int64_t>("int"));
}

TEST_F(InARoom, ASlowWriterNeverSeesAnOlderValueAndAllAgreeInTheEnd) {
    bob_.link->SetDelay(100ms);
    std::vector<int32_t> seen;
    bob_.rooms.OnRoomPropertiesChanged.Subscribe(
        this, [&] { seen.push_back(bob_.CurrentRoom().properties.Get<int32_t>("timer").value()); });

    bob_.rooms.SetRoomProperties({{"timer", 1}});
    bob_.rooms.SetRoomProperties({{"timer", 2}});
    // Only bob's link is slow, so this 9 reaches the server before his 1 and 2. He hears of all
    // three writes, but his own unconfirmed 2 covers the older values each time he reads. As the
    // last to arrive, it is also what ann ends with.
    ann_.rooms.SetRoomProperties({{"timer", 9}});
    Run(300ms);
    EXPECT_THAT(seen, ElementsAre(2, 2, 2));
    EXPECT_EQ(ann_.CurrentRoom().properties.Get<int32_t>("timer"), 2);
}

TEST_F(InARoom, AWriteOverTheLimitIsRefusedHereOrUndoneByTheServer) {
    const Bytes half(kMaxRoomPropertiesSize / 2);
    // The two values alone stay within the limit; what is counted for their keys pushes the write
    // over it.
    EXPECT_FALSE(ann_.rooms.SetRoomProperties({{"a", half}, {"b", half}}));
    EXPECT_FALSE(ann_.rooms.SetPlayerProperties({{std::string(kMaxPropertyKeySize + 1, 'k'), 1}}));

    EXPECT_TRUE(ann_.rooms.SetRoomProperties({{"a", half}}));
    // Bob has not heard of ann's write yet, so his own check passes. The server takes hers first
    // and refuses his, and his copy falls back to hers alone.
    EXPECT_TRUE(bob_.rooms.SetRoomProperties({{"b", half}}));
    Run();
    for (Game* game : {&ann_, &bob_}) EXPECT_EQ(game->CurrentRoom().properties, (Properties{{"a", half}}));
}

TEST_F(InARoom, AKeyOfTheMastersIsWrittenByTheMasterAlone) {
    EXPECT_TRUE(bob_.rooms.SetRoomProperties({{"start", true}, {"other", 1}}));
    Run();
    // The refusal takes in the whole write, so `other` is gone as well, even from bob's own copy.
    for (Game* game : {&ann_, &bob_, &cy_}) EXPECT_EQ(game->CurrentRoom().properties, Properties{});

    ann_.rooms.SetRoomProperties({{"start", true}});
    Run();
    for (Game* game : {&ann_, &bob_, &cy_}) EXPECT_TRUE(game->CurrentRoom().properties.Contains("start"));
    ann_.rooms.SetMaster(*ann_.CurrentRoom().FindUser("bob"));
    Run();
    bob_.rooms.SetRoomProperties({{"start", std::nullopt}});
    Run();
    EXPECT_FALSE(cy_.CurrentRoom().properties.Contains("start"));
}

TEST_F(InARoom, PlayerPropertiesTravelFromOutsideAndAreEchoed) {
    Game& dee = NewGame("dee");
    dee.rooms.SetPlayerProperties({{"offline", int64_t{1}}});
    dee.Connect();
    Run();
    dee.rooms.JoinRoom("room");
    dee.rooms.SetPlayerProperties({{"joining", 2}});
    Run();
    EXPECT_EQ(ann_.CurrentRoom().FindUser("dee")->properties, (Properties{{"offline", int64_t{1}}, {"joining", 2}}));

    ClearReports();
    dee.rooms.SetPlayerProperties({{"offline", std::nullopt}});
    // Drops the property from dee's own copy only: nothing is reported, and ann goes on seeing it.
    dee.rooms.ForgetPlayerProperty("joining");
    Run();
    EXPECT_THAT(dee.Reports(), ElementsAre("player dee -offline"));
    EXPECT_THAT(ann_.Reports(), ElementsAre("player dee -offline"));
    EXPECT_EQ(ann_.CurrentRoom().FindUser("dee")->properties, (Properties{{"joining", 2}}));
    EXPECT_EQ(dee.CurrentRoom().FindUser("dee")->properties, Properties{});
}

TEST_F(InARoom, TheLongestPresentTakesOverFromAMasterWhoLeaves) {
    ann_.rooms.SetPlayerProperties({{"LOCALPLAYERS", "ann's"}});
    std::optional<std::string> leaversPlayers;
    bob_.rooms.OnPlayerLeft.Subscribe(this, [&](const RoomPlayer& player) {
        leaversPlayers = player.properties.Get<std::string>("LOCALPLAYERS");
        EXPECT_TRUE(bob_.rooms.IsMaster());
    });
    // Leaving right after the write must not lose it: the others get the property before the news
    // that she went.
    ann_.rooms.LeaveRoom();
    Run();
    EXPECT_THAT(ann_.Reports(), ElementsAre("left", "lobby"));
    EXPECT_THAT(cy_.Reports(), ElementsAre("player ann LOCALPLAYERS", "master bob", "went ann"));
    EXPECT_EQ(leaversPlayers, "ann's");
}

TEST_F(InARoom, OnlyTheMasterHandsItsRoleOnButAnybodyMayNameTheLeader) {
    bob_.rooms.SetMaster(bob_.rooms.LocalPlayer());
    Run();
    EXPECT_THAT(ann_.Reports(), IsEmpty());

    ann_.rooms.SetMaster(*ann_.CurrentRoom().FindUser("bob"));
    // Cy is not the master either, but is the room's leader, which makes this request valid where
    // bob's was not.
    cy_.rooms.SetMaster(cy_.rooms.LocalPlayer());
    Run();
    EXPECT_THAT(ann_.Reports(), ElementsAre("master bob", "master cy"));
    EXPECT_TRUE(cy_.rooms.IsMaster());
    EXPECT_FALSE(ann_.rooms.IsMaster());
}

TEST_F(InARoom, SettingsFromWhoIsNoLongerMasterAreUndone) {
    EXPECT_FALSE(bob_.rooms.ChangeRoomSettings({.open = false}));

    ann_.rooms.SetMaster(*ann_.CurrentRoom().FindUser("bob"));
    // There was no Run() since the handover, so ann still counts as master on her side and the
    // change shows at once. The server handles the handover first and takes the change back.
    EXPECT_TRUE(ann_.rooms.ChangeRoomSettings({.open = false}));
    EXPECT_FALSE(ann_.CurrentRoom().settings.open);
    Run();
    for (Game* game : {&ann_, &bob_}) EXPECT_TRUE(game->CurrentRoom().settings.open);
}

TEST_F(InARoom, CallsReachTheirTargetsInOrderAndNameTheirSender) {
    Bytes chunk(kMaxCallSize, 7);
    Bytes received;
    cy_.rooms.OnCall.Subscribe(this, [&](const auto&, const auto&, const Bytes& argument) { received = argument; });

    ann_.rooms.Call(CallTarget::Master(), "Self");
    bob_.rooms.Call(CallTarget::Master(), "Ask");
    bob_.rooms.Call(CallTarget::Others(), "Tell", Bytes{1});
    bob_.rooms.Call(CallTarget::Player(*bob_.CurrentRoom().FindUser("cy")), "Chunk", chunk);
    EXPECT_FALSE(bob_.rooms.Call(CallTarget::Others(), "TooLarge", Bytes(kMaxCallSize + 1)));
    Run();

    EXPECT_THAT(ann_.Reports(),
                ElementsAre("call ann Self (0 bytes)", "call bob Ask (0 bytes)", "call bob Tell (1 bytes)"));
    EXPECT_THAT(bob_.Reports(), IsEmpty());
    EXPECT_THAT(cy_.Reports(), ElementsAre("call bob Tell (1 bytes)", "call bob Chunk (50000 bytes)"));
    EXPECT_EQ(received, chunk);
}

TEST_F(InARoom, WhoLeavesFromAHandlerHearsNoMoreOfTheRoom) {
    // Both writes are sent before bob hears of the first, so the second has to be dropped once he
    // has left.
    bob_.rooms.OnRoomPropertiesChanged.Subscribe(this, [&] { bob_.rooms.LeaveRoom(); });
    ann_.rooms.SetRoomProperties({{"first", 1}});
    ann_.rooms.SetRoomProperties({{"second", 2}});
    Run();
    EXPECT_THAT(bob_.Reports(), ElementsAre("room first", "left", "lobby"));
}

}  // namespace
}  // namespace fizzwick::services
