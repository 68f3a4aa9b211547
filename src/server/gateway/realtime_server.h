#pragma once

// The server's end of rooms, matches and chat. It admits a connection that shows a good token, hands its messages to
// the service that it asked for, and drops it, alone, if it misbehaves. Everything here belongs to one thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "lockstep/net/relay_log.h"
#include "services/protocol/realtime/transport.h"

namespace fizzwick::server {

/// The player to whom the backend gave this token, if it is still good. Matches wait while it runs.
using TokenCheck = std::function<std::optional<std::string>(std::string_view token)>;

/// Told when a player enters the match of a room, and with the same serial when it comes back to it.
using MatchEntered = std::function<void(std::string_view playerId, uint64_t matchSerial)>;

/// Whether two players are friends. It must not wait for the database either.
using FriendCheck = std::function<bool(std::string_view one, std::string_view other)>;
/// The log for the relay of a new room, which keeps the record of its matches. `matchmade` tells a room that the
/// game's matchmaking may enter from one that its players keep to themselves.
using RelayLogs =
    std::function<std::shared_ptr<lockstep::RelayLog>(uint64_t roomSerial, const std::string& name, bool matchmade)>;

struct RealtimeLimits {
    size_t rooms = 1000;
    /// Of the rooms still open, how many one account may have made, and how many all from one address, loopback too:
    /// enough for friends behind one router, and too few for a few hosts to take every room.
    size_t roomsPerUser = 4;
    size_t roomsPerAddress = 48;
    /// A game makes two. One more, and the account's oldest is dropped.
    size_t connectionsPerUser = 8;
    /// Connections that have not said hello yet, in all and from one address. Beyond these, a new one takes the place
    /// of the oldest, so that those who never will keep out nobody who does.
    size_t strangers = 256;
    size_t strangersPerAddress = 16;
    Duration helloTimeout = std::chrono::seconds(5);
};

class RealtimeServer {
public:
    /// The listener and the clock must outlive the server. Without `areFriends`, nobody has friends.
    RealtimeServer(services::Listener& listener, const Clock& clock, TokenCheck checkToken, RealtimeLimits limits = {},
                   MatchEntered matchEntered = {}, FriendCheck areFriends = {}, RelayLogs relayLogs = {});
    ~RealtimeServer();

    /// Does what is due and returns. For a server inside the game, once a frame.
    void Update();

    /// Updates, then sleeps for as long as matches allow. For a thread that does nothing else.
    void Serve();

private:
    class Gateway;

    std::unique_ptr<Gateway> gateway_;
};

}  // namespace fizzwick::server
