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

/// The log for the relay of a new room, which keeps the record of its matches.
using RelayLogs = std::function<std::shared_ptr<lockstep::RelayLog>(uint64_t roomSerial)>;

struct RealtimeLimits {
    size_t rooms = 1000;
    /// A game makes two. One more, and the account's oldest is dropped.
    size_t connectionsPerUser = 8;
    Duration helloTimeout = std::chrono::seconds(10);
};

class RealtimeServer {
public:
    /// The listener and the clock must outlive the server.
    RealtimeServer(services::Listener& listener, const Clock& clock, TokenCheck checkToken, RealtimeLimits limits = {},
                   MatchEntered matchEntered = {}, RelayLogs relayLogs = {});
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
