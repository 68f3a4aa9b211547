#include "base/log.h"
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RealtimeGateway : public RealtimeFixture {
protected:
    RealtimeGateway() : RealtimeFixture({.rooms = 2, .connectionsPerUser = 2}) {}
};

Bytes Encoded(const ClientMessage& message) {
    return EncodeClientMessage(message);
}

TEST_F(RealtimeGateway, AdmitsOnlyAGoodHelloAndNeverLogsItsToken) {
    const LogCapture log;
    const auto helloWith = [](auto change) {
        to_server::Hello hello = HelloOf("eve");
        change(hello);
        return Encoded(hello);
    };
    const std::pair<Bytes, DisconnectReason> cases[] = {
        {helloWith([](auto& hello) { hello.token = "forged secret"; }), DisconnectReason::NotAuthorized},
        {helloWith([](auto& hello) { hello.userId = "ann"; }), DisconnectReason::NotAuthorized},
        {helloWith([](auto& hello) { hello.protocol = kRealtimeProtocol + 1; }), DisconnectReason::IncompatibleVersion},
        {Encoded(HelloOf("eve", to_server::ForRooms{.region = Region{99}})), DisconnectReason::BadMessage},
        {Encoded(HelloOf("eve", to_server::ForRooms{.nickname = "\xff"})), DisconnectReason::BadMessage},
        {Encoded(HelloOf("eve", to_server::ForChat{.statusMessage = std::string(kMaxStatusMessageSize + 1, 'x')})),
         DisconnectReason::BadMessage},
        {Encoded(to_server::JoinRoom{.name = "room"}), DisconnectReason::NotAuthorized},
    };
    for (const auto& [first, reason] : cases) {
        RawPeer peer = NewRawPeer();
        peer.SendBytes(first);
        Run();
        EXPECT_EQ(peer.Drain(), reason) << ToHex(first).substr(0, 80);
    }
    EXPECT_FALSE(log.Contains("secret") || log.Contains("token of"));

    RawPeer silent = NewRawPeer();
    Run(11s);
    EXPECT_EQ(silent.Drain(), DisconnectReason::NotAuthorized);
}

TEST_F(RealtimeGateway, ConnectionsThatSayNothingMakeWayForOnesThatDo) {
    std::list<RawPeer> silent;
    for (int i = 0; i < 24; ++i) silent.push_back(NewRawPeer());
    Run();
    InLobby("ann");
    EXPECT_EQ(silent.front().Drain(), DisconnectReason::NotAuthorized);
    EXPECT_EQ(silent.back().Drain(), std::nullopt);
    Run(6s);
    EXPECT_EQ(silent.back().Drain(), DisconnectReason::NotAuthorized);
}

TEST_F(RealtimeGateway, WhoSendsNonsenseIsDroppedAndTheRoomHearsOnlyOfThat) {
    Game& ann = InRoom("ann");
    const Bytes call = Encoded(to_server::Call{CallTarget::Others(), "Method", Bytes(10)});
    Bytes overlong = call;
    overlong.push_back(0);
    for (const Bytes& nonsense : {
             Bytes{},
             Bytes{200, 1},
             Bytes(call.begin(), call.end() - 1),
             overlong,
             Encoded(to_server::Call{CallTarget::Others(), "Method", Bytes(kMaxCallSize + 1)}),
             Encoded(MatchPacket{1, Bytes(kMaxClientMessageSize)}),
             Encoded(to_server::FindFriends{std::vector<std::string>(kMaxFriendsPerSearch + 1)}),
             Encoded(to_server::JoinRoom{.name = "from inside a room"}),
             Encoded(HelloOf("ann")),
             Encoded(PrivateMessage{.recipient = "ann"}),
         }) {
        RawPeer eve = RawPeerInRoom("eve");
        eve.SendBytes(nonsense);
        eve.SendBytes(call);
        Run();
        EXPECT_EQ(eve.Drain(), DisconnectReason::BadMessage) << ToHex(nonsense).substr(0, 80);
        EXPECT_THAT(ann.Reports(), ElementsAre("came eve", "went eve"));
    }
}

TEST_F(RealtimeGateway, TheServerHoldsTheLimitsAndRightsThatTheClientWouldHave) {
    Game& ann = InRoom("ann");
    RawPeer eve = RawPeerInRoom("eve");
    ClearReports();
    eve.Send(to_server::SetPlayerProperties{{{"BIG", Bytes(kMaxPropertiesSize)}}});
    eve.Send(to_server::SetRoomProperties{{{"BIG", Bytes(kMaxRoomPropertiesSize)}}});
    eve.Send(SettingsChange{.open = false});
    Run();
    EXPECT_THAT(ann.Reports(), IsEmpty());
    EXPECT_TRUE(ann.CurrentRoom().settings.open);
}

TEST_F(RealtimeGateway, AFlooderIsDroppedAloneWhileBusyPlayersGoOn) {
    Game& ann = InRoom("ann");
    Game& bob = InRoom("bob");
    for (const auto& [size, count] : {std::pair<size_t, int>{0, 20000}, {kMaxCallSize, 200}}) {
        RawPeer eve = RawPeerInRoom("eve");
        const Bytes call = Encoded(to_server::Call{CallTarget::Others(), "", Bytes(size)});
        for (int i = 0; i < count; ++i) eve.SendBytes(call);
        Run();
        EXPECT_EQ(eve.Drain(), DisconnectReason::Flooding);
    }

    // Far more than the game does: a search every frame, and a large snapshot every second.
    for (int frame = 0; frame < 3000; ++frame) {
        ann.rooms.FindFriends({"bob"});
        if (frame % 50 == 0) ann.rooms.Call(CallTarget::Others(), "ReceiveSnap", Bytes(kMaxCallSize));
        Run(kFrame);
    }
    EXPECT_TRUE(ann.rooms.InRoom() && bob.rooms.InRoom());
}

TEST_F(RealtimeGateway, WhoStopsReadingIsDroppedAlone) {
    Game& ann = InRoom("ann");
    Game& bob = InRoom("bob");
    RawPeer stalled = RawPeerInRoom("stalled");
    for (int i = 0; i < 100; ++i) {
        ann.rooms.Call(CallTarget::Others(), "ReceiveSnap", Bytes(kMaxCallSize));
        Run(300ms);
    }
    EXPECT_EQ(stalled.Drain(), DisconnectReason::Stalled);
    const auto reports = bob.Reports();
    EXPECT_THAT(reports, testing::Contains("went stalled"));
    EXPECT_THAT(reports, testing::Contains("call ann ReceiveSnap (50000 bytes)").Times(100));
}

TEST_F(RealtimeGateway, RoomsAreLimitedAndAnEmptyOneFreesItsPlace) {
    Game& ann = InRoom("ann", {}, "one");
    InRoom("bob", {}, "two");
    Game& cy = InLobby("cy", Region::us);
    cy.rooms.JoinOrCreateRoom("three", {});
    Run();
    EXPECT_THAT(cy.Reports(), ElementsAre("create failed 32762"));

    ann.rooms.Disconnect();
    cy.rooms.JoinOrCreateRoom("three", {});
    Run();
    EXPECT_TRUE(cy.rooms.InRoom());
}

TEST_F(RealtimeGateway, AnAccountWithTooManyConnectionsLosesItsOldest) {
    Game& first = InLobby("ann");
    Game& second = InLobby("ann");
    InChat("ann");
    EXPECT_THAT(first.Reports(), ElementsAre("lost Replaced", "disconnected"));
    EXPECT_TRUE(second.rooms.InLobby());
}

}  // namespace
}  // namespace fizzwick::services
