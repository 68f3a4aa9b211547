/*
 * Plays the realtime server and whole games against each other over ENet on the loopback address.
 * Start builds the listener, the server on it and a dialer for its port; InRoom then adds games,
 * and RunUntil drives both sides by turns until a condition holds. Time is real here, so the tests
 * wait for conditions, not for fixed spans.
 */
#include "services/protocol/realtime/enet_transport.h"

#include <thread>

#include "base/error.h"
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kLoopback = "127.0.0.1";

/// Real sockets, with the server and the games taking turns on one thread.
class OverEnet : public testing::Test {
protected:
    // Port 0 lets the system pick a free port, so the listener must stand before the dialer can
    // ask it for the number.
    void Start(const EnetOptions& options = {}) {
        listener_.emplace(kLoopback, 0, options);
        server_.emplace(*listener_, clock_, CheckTestToken);
        dialer_.emplace(kLoopback, listener_->Port(), options);
    }

    TestGame& InRoom(const std::string& userId) {
        TestGame& game = games_.emplace_back(*dialer_, userId, TokensOf(userId));
        game.Connect();
        EXPECT_TRUE(RunUntil([&] { return game.rooms.InLobby(); }));
        game.rooms.JoinOrCreateRoom("room", {});
        EXPECT_TRUE(RunUntil([&] { return game.rooms.InRoom(); }));
        game.Reports();
        return game;
    }

    bool RunUntil(const std::function<bool()>& done) {
        const Duration deadline = clock_.Elapsed() + 30s;
        while (!done() && clock_.Elapsed() < deadline) {
            if (server_) server_->Update();
            for (TestGame& game : games_) {
                if (&game != frozen_) game.Service();
            }
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more after the loop, so a condition must bear being called again after it has
        // come true; a timeout gives false.
        return done();
    }

    SystemClock clock_;
    std::optional<EnetListener> listener_;
    std::optional<server::RealtimeServer> server_;
    std::optional<EnetDialer> dialer_;
    // A list, because InRoom's references and frozen_ must survive the adding of further games.
    std::list<TestGame> games_;
    const TestGame* frozen_ = nullptr;
};

TEST_F(OverEnet, ABusyPortIsNamed) {
    Start();
    EXPECT_THAT([&] { EnetListener(kLoopback, listener_->Port()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(std::to_string(listener_->Port()))));
}

TEST_F(OverEnet, WhatIsSentJustBeforeHangingUpStillArrives) {
    Start();
    TestGame& ann = InRoom("ann");
    TestGame& bob = InRoom("bob");
    // No turn is run between the call and the hang-up, so the chunk is still under way when ann
    // leaves.
    ann.rooms.Call(CallTarget::Others(), "Chunk", Bytes(kMaxCallSize));
    ann.rooms.Disconnect();
    ASSERT_TRUE(RunUntil([&] { return bob.rooms.IsMaster(); }));
    EXPECT_THAT(bob.Reports(), ElementsAre("call ann Chunk (50000 bytes)", "master bob", "went ann"));
}

TEST_F(OverEnet, AFrozenGameIsDroppedAlone) {
    Start({.timeout = 1s});
    TestGame& ann = InRoom("ann");
    TestGame& bob = InRoom("bob");
    frozen_ = &ann;
    ASSERT_TRUE(RunUntil([&] { return bob.rooms.IsMaster(); }));

    frozen_ = nullptr;
    ASSERT_TRUE(RunUntil([&] { return !ann.rooms.IsConnected(); }));
    EXPECT_THAT(ann.Reports(), Contains("lost LinkLost"));
    EXPECT_TRUE(bob.rooms.InRoom());
}

TEST_F(OverEnet, AFlooderIsToldWhyAndDroppedAlone) {
    Start();
    TestGame& ann = InRoom("ann");
    TestGame& eve = InRoom("eve");
    // The condition does the flooding: each asking sends another call of the largest size, until
    // Call returns false.
    ASSERT_TRUE(RunUntil([&] { return !eve.rooms.Call(CallTarget::Others(), "Flood", Bytes(kMaxCallSize)); }));
    ASSERT_TRUE(RunUntil([&] { return ann.CurrentRoom().PlayerCount() == 1; }));
    EXPECT_THAT(eve.Reports(), Contains("lost Flooding"));
}

TEST_F(OverEnet, AStoppedServerSaysSoAndIsThenUnreachable) {
    Start({.connectTimeout = 400ms});
    TestGame& ann = InRoom("ann");
    server_.reset();
    ASSERT_TRUE(RunUntil([&] { return !ann.rooms.IsConnected(); }));
    EXPECT_THAT(ann.Reports(), ElementsAre("lost ServerStopped", "left", "disconnected"));

    // With the server gone RunUntil services the games alone; now the port closes too, and
    // connectTimeout keeps the wait for Unreachable short.
    listener_.reset();
    ann.Connect();
    ASSERT_TRUE(RunUntil([&] { return !ann.rooms.IsConnected(); }));
    EXPECT_THAT(ann.Reports(), ElementsAre("connect failed Unreachable", "disconnected"));
}

}  // namespace
}  // namespace fizzwick::services
