/*
 * Follows a game's connection from Connect to its end: the order of reports, refused tokens, lost
 * links, the choice of region and the retry of an unanswered hello. Calls on the client change its
 * state at once, while reports wait until Run services the game, so many tests check once before
 * Run and again after it. Most run on the fixture's virtual clock; the test of the unanswered
 * hello also needs real time to pass.
 */
#include <thread>

#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RealtimeConnection : public RealtimeFixture {};

/// Its first connection opens and then hears and says nothing, as one whose handshake the server let go while the game
/// took it as done.
class DeafAtFirstDialer final : public Dialer {
public:
    explicit DeafAtFirstDialer(Dialer& dialer) : dialer_(dialer) {}

    std::unique_ptr<Connection> Dial() override {
        // Counts the first dial too, so 2 means one deaf connection and one real one.
        if (dialled++ > 0) return dialer_.Dial();
        return std::make_unique<Deaf>();
    }

    int dialled = 0;

private:
    struct Deaf final : Connection {
        // Gives Opened on the first call and nothing from then on, not even a close, so the game
        // can learn of the trouble by waiting alone.
        std::optional<TransportEvent> Poll() override { return std::exchange(opened, std::nullopt); }
        void Send(ByteView, Delivery) override {}

        std::optional<TransportEvent> opened = TransportEvent{.kind = TransportEvent::Kind::Opened};
    };

    Dialer& dialer_;
};

TEST_F(RealtimeConnection, EntersTheLobbyWithTheRoomListInHandAndReportsOnlyFromService) {
    InRoom("ann");
    Game& bob = NewGame("bob");
    size_t roomsAtLobbyJoin = 0;
    // The size is taken inside the handler, since after Run it would no longer show whether the
    // list came before the event.
    bob.rooms.OnJoinedLobby.Subscribe(this, [&] { roomsAtLobbyJoin = bob.rooms.RoomList().size(); });

    bob.Connect();
    EXPECT_TRUE(bob.rooms.IsConnected());
    EXPECT_FALSE(bob.rooms.IsReady());
    EXPECT_FALSE(bob.rooms.Connect({})) << "a second connect";
    EXPECT_THAT(bob.Reports(), IsEmpty());

    Run();
    EXPECT_THAT(bob.Reports(), ElementsAre("region eu", "connected", "lobby"));
    EXPECT_EQ(roomsAtLobbyJoin, 1u);
    EXPECT_GE(bob.roomLists, 1);
}

TEST_F(RealtimeConnection, AFailedConnectSaysWhyBeforeItReportsTheDisconnect) {
    const auto answering = [](std::optional<std::string> token) {
        return TokenSource([token](const auto& answer) { answer(token); });
    };
    struct Case {
        TokenSource tokens;
        bool cut;
        const char* report;
    };
    // In turn: the link is cut, the source has no token to give, the token lacks the prefix that
    // CheckTestToken wants, and the token is valid but belongs to a user other than ann.
    for (const Case& test : {Case{TokensOf("ann"), true, "connect failed Unreachable"},
                             Case{answering(std::nullopt), false, "connect failed NoToken"},
                             Case{answering("forged"), false, "connect failed NotAuthorized"},
                             Case{TokensOf("somebody else"), false, "connect failed NotAuthorized"}}) {
        Game& ann = NewGame("ann", test.tokens);
        if (test.cut) ann.link->Cut();
        ann.Connect();
        // The token sources answer within the call, yet even then the failure must wait for
        // Service.
        EXPECT_THAT(ann.Reports(), IsEmpty());
        Run();
        EXPECT_THAT(ann.Reports(), ElementsAre(test.report, "disconnected"));
        EXPECT_EQ(ann.rooms.State(), RealtimeState::Disconnected);
    }
}

TEST_F(RealtimeConnection, ALostLinkEndsTheRoomAndEveryOpenQuestion) {
    Game& ann = InRoom("ann");
    int unanswered = 0;
    // Adds one for an empty answer, so a look-up that was never answered would leave 0.
    ann.rooms.LookUpRoom("room", {this, [&](const auto& listing) { unanswered += !listing; }});

    ann.link->Cut();
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("lost LinkLost", "left", "disconnected"));
    EXPECT_EQ(unanswered, 1);
    EXPECT_EQ(ann.rooms.CurrentRoom(), nullptr);
}

TEST_F(RealtimeConnection, ADisconnectThatWasAskedForIsNoFailureAndItsHandlerCanConnectAgain) {
    Game& ann = InLobby("ann");
    // Subscribed after InLobby, and called from within the report itself, when the client must
    // already accept a new connect.
    ann.rooms.OnDisconnected.Subscribe(this, [&] { EXPECT_TRUE(ann.rooms.ConnectToRegion(Region::jp, "1")); });

    ann.rooms.Disconnect();
    EXPECT_FALSE(ann.rooms.IsConnected());
    EXPECT_FALSE(ann.rooms.ConnectToRegion(Region::jp, "1")) << "not before the report";
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("disconnected", "region jp", "connected", "lobby"));
    // ConnectToRegion was given no nickname, so this one is kept from the first Connect.
    EXPECT_EQ(ann.rooms.LocalPlayer().nickname, "Dear ann");
}

TEST_F(RealtimeConnection, ATokenThatComesAfterTheDisconnectConnectsNothing) {
    std::function<void(std::optional<std::string>)> answer;
    // Keeps the client's callback instead of answering, so that the test can hand over a good
    // token after Disconnect.
    Game& ann = NewGame("ann", [&](auto given) { answer = std::move(given); });
    ann.Connect();
    ann.rooms.Disconnect();
    TokensOf("ann")(answer);
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("disconnected"));
}

TEST_F(RealtimeConnection, TheBestRegionIsTheStoredOneOrElseTheServersChoice) {
    std::vector<Region> stored;
    const Callback<Region> store(this, [&](Region region) { stored.push_back(region); });

    Game& newcomer = NewGame("ann");
    newcomer.rooms.KeepBestRegion(Region::none, store);
    newcomer.Connect();
    Game& regular = NewGame("bob");
    regular.rooms.KeepBestRegion(Region::kr, store);
    regular.Connect();
    Game& traveller = NewGame("cy");
    traveller.rooms.KeepBestRegion(Region::kr, store);
    traveller.Connect(Region::us);
    Run();

    // The newcomer alone had nothing stored, so eu is stored once. The regular goes to the stored
    // kr, and the traveller's request for us overrides kr for this connection without replacing
    // it.
    EXPECT_THAT(stored, ElementsAre(Region::eu));
    EXPECT_EQ(regular.rooms.CurrentRegion(), Region::kr);
    EXPECT_EQ(traveller.rooms.CurrentRegion(), Region::us);
    EXPECT_EQ(traveller.rooms.BestRegion(), Region::kr);
    EXPECT_THAT(newcomer.rooms.AvailableRegions(), testing::SizeIs(13));
}

TEST_F(RealtimeConnection, AHelloThatGoesUnansweredIsSaidAgainOnANewConnectionLongBeforeTheLinkTimesOut) {
    InProcessDialer link(listener_);
    DeafAtFirstDialer dialer(link);
    TestGame ann(dialer, "ann", TokensOf("ann"));
    ann.Connect();
    // The game's patience is on the wall clock.
    const SystemClock stopwatch;
    // This game is not in the fixture's list, so Run moves the server alone and the game needs its
    // own Service. The sleep lets the wall clock advance, and 8s bounds the wait.
    while (!ann.rooms.InLobby() && stopwatch.Elapsed() < 8s) {
        Run(kFrame);
        ann.Service();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(ann.rooms.InLobby());
    EXPECT_EQ(dialer.dialled, 2);
}

TEST_F(RealtimeConnection, ADelayedLinkTakesItsRoundTrip) {
    Game& ann = InLobby("ann");
    ann.link->SetDelay(100ms);
    ann.rooms.JoinOrCreateRoom("room", {});
    // 100ms for the request and 100ms for the answer make 200ms: 19 frames are too few, and the
    // 20th brings the room.
    Run(190ms);
    EXPECT_FALSE(ann.rooms.InRoom());
    Run(10ms);
    EXPECT_TRUE(ann.rooms.InRoom());
}

}  // namespace
}  // namespace fizzwick::services
