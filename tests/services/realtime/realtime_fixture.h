#pragma once

// A realtime server and any number of games in one process, on virtual time.

#include <list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "server/gateway/realtime_server.h"
#include "services/chat/chat_client.h"
#include "services/protocol/realtime/in_process_transport.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick::services {

/// In these tests a user's token is "token of " and its id.
TokenSource TokensOf(const std::string& userId);
std::optional<std::string> CheckTestToken(std::string_view token);

/// Both clients of one game, with a diary of what they report.
class TestGame : public Owner {
public:
    TestGame(Dialer& dialer, std::string userId, const TokenSource& tokens);

    void Connect(Region region = Region::none, std::string gameVersion = "1");
    void ConnectChat(std::string statusMessage = "");
    void Service();

    /// What was reported since the last call. Room lists are only counted.
    std::vector<std::string> Reports() { return std::exchange(reports_, {}); }
    const Room& CurrentRoom() const;

    std::string userId;
    RealtimeClient rooms;
    ChatClient chat;
    int roomLists = 0;

private:
    void NoteRooms();
    void NoteChat();

    std::vector<std::string> reports_;
};

/// A connection that says what no real client would.
class RawPeer {
public:
    explicit RawPeer(Dialer& dialer) : connection_(dialer.Dial()) {}

    void Send(const ClientMessage& message) { SendBytes(EncodeClientMessage(message)); }
    void SendBytes(ByteView bytes) { connection_->Send(bytes, Delivery::Reliable); }
    /// Reads all that has come. The reason is there once the connection has closed.
    std::optional<DisconnectReason> Drain();

private:
    std::unique_ptr<Connection> connection_;
    std::optional<DisconnectReason> closed_;
};

to_server::Hello HelloOf(const std::string& userId, decltype(to_server::Hello::service) service = {});

class RealtimeFixture : public testing::Test, public Owner {
protected:
    struct Game : TestGame {
        Game(std::unique_ptr<InProcessDialer> dialer, std::string userId, const TokenSource& tokens)
            : TestGame(*dialer, std::move(userId), tokens), link(std::move(dialer)) {}

        std::unique_ptr<InProcessDialer> link;
    };

    static constexpr Duration kFrame = std::chrono::milliseconds(10);

    explicit RealtimeFixture(server::RealtimeLimits limits = {})
        : server_(
              listener_, clock_, CheckTestToken, limits,
              [this](std::string_view userId, uint64_t match) { matchEntries_.emplace_back(userId, match); },
              [this](std::string_view one, std::string_view other) {
                  return friendships_.contains({std::string(one), std::string(other)});
              }) {}

    /// As the backend would have it once one has accepted the other's request.
    void Befriend(const std::string& one, const std::string& other) {
        friendships_.insert({one, other});
        friendships_.insert({other, one});
    }

    // Each of these leaves the new game's diary empty.
    Game& NewGame(const std::string& userId, const TokenSource& tokens = {});
    Game& InLobby(const std::string& userId, Region region = Region::none, std::string gameVersion = "1");
    Game& InRoom(const std::string& userId, RoomOptions options = {}, const std::string& room = "room");
    Game& InChat(const std::string& userId, std::string statusMessage = "");

    /// Open, and has said nothing.
    RawPeer NewRawPeer();
    /// Admitted, and in the room named "room".
    RawPeer RawPeerInRoom(const std::string& userId);

    /// The default is time enough for a few round trips on links without delay.
    void Run(Duration duration = 10 * kFrame);
    void ClearReports();

    std::vector<std::pair<std::string, uint64_t>> matchEntries_;
    std::set<std::pair<std::string, std::string>> friendships_;
    ManualClock clock_;
    InProcessListener listener_{clock_};
    server::RealtimeServer server_;
    InProcessDialer rawLink_{listener_};
    std::list<Game> games_;
};

}  // namespace fizzwick::services
