#pragma once

// What carries the messages of rooms, chat and matches: a game dials, the server listens. No call ever waits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "lockstep/net/link.h"

namespace fizzwick::services {

/// An unreliable message never waits for a reliable one that was lost.
using lockstep::Delivery;

enum class DisconnectReason : uint8_t {
    LinkLost,
    Unreachable,
    ClosedByClient,
    ServerStopped,
    /// The backend could not be reached, or the player is not signed in.
    NoToken,
    NotAuthorized,
    IncompatibleVersion,
    BadMessage,
    Flooding,
    Stalled,
    /// The same player took this connection's place.
    Replaced,
};

/// Never used twice by one listener.
using ConnectionId = uint64_t;

/// The largest message that a game may send.
constexpr size_t kMaxClientMessageSize = 128 * 1024;

struct TransportEvent {
    enum class Kind { Opened, Message, Closed };

    Kind kind = Kind::Message;
    ConnectionId connection = 0;
    Bytes message{};
    DisconnectReason reason = DisconnectReason::LinkLost;
    /// Where an Opened connection comes from, where the transport knows.
    std::string from{};
};

/// The game's end. It reports Opened, messages, and Closed last; one that cannot be made reports only Closed.
/// Destroying it hangs up, after what was sent.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::optional<TransportEvent> Poll() = 0;

    /// Does nothing unless the connection is open.
    virtual void Send(ByteView message, Delivery delivery) = 0;
};

/// A game's way to one server.
class Dialer {
public:
    virtual ~Dialer() = default;

    virtual std::unique_ptr<Connection> Dial() = 0;
};

/// The server's end of every connection. Calls that name a closed connection do nothing.
class Listener {
public:
    virtual ~Listener() = default;

    /// What has arrived, or a fair share of it.
    virtual std::vector<TransportEvent> Receive() = 0;

    virtual void Send(ConnectionId connection, ByteView message, Delivery delivery) = 0;

    /// Puts on its way what Send has collected.
    virtual void Flush() = 0;

    /// Closes at once, dropping what is still queued. No Closed event follows.
    virtual void Close(ConnectionId connection, DisconnectReason reason) = 0;

    /// The bytes that were sent to a connection and that it has not taken yet.
    virtual size_t Backlog(ConnectionId connection) const = 0;
};

}  // namespace fizzwick::services
