#pragma once

// What the realtime and the chat client have in common: fetching a token, dialling, saying hello, and from then on
// typed messages both ways.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/lifetime.h"
#include "services/protocol/realtime/messages.h"
#include "services/protocol/realtime/transport.h"

namespace fizzwick::services {

/// Gets a fresh short-lived token from the backend, or none, and answers once: at once or later, on the game's thread.
using TokenSource = std::function<void(std::function<void(std::optional<std::string> token)> answer)>;

class ServerChannel {
public:
    struct Closed {
        DisconnectReason reason;
        /// Whether the server had welcomed us.
        bool wasEstablished;
    };
    using Event = std::variant<ServerMessage, Closed>;

    /// The dialer must outlive the channel.
    ServerChannel(Dialer& dialer, TokenSource tokens) : dialer_(dialer), tokens_(std::move(tokens)) {}
    ServerChannel(const ServerChannel&) = delete;
    ServerChannel& operator=(const ServerChannel&) = delete;

    /// Forgets any earlier connection. The token is filled in here.
    void Open(to_server::Hello hello);

    /// Hangs up. Poll then reports Closed, unless the channel was closed already.
    void Close(DisconnectReason reason = DisconnectReason::ClosedByClient);

    /// From Open until it ends, for whatever reason.
    bool Active() const { return active_; }

    /// While the connection is being made, messages wait their turn behind the hello. False when the channel is closed
    /// or the message is too large.
    bool Send(const ClientMessage& message, Delivery delivery = Delivery::Reliable);

    std::optional<Event> Poll();

private:
    void DialWith(std::optional<std::string> token);
    void Greet();
    void GreetAgainIfUnanswered();
    std::optional<ServerMessage> Accept(const TransportEvent& event);

    Dialer& dialer_;
    TokenSource tokens_;
    /// One try at connecting: a token that comes after its end is for nobody.
    Lifetime attempt_;
    to_server::Hello hello_;
    std::unique_ptr<Connection> connection_;
    std::vector<Bytes> waiting_;
    /// Sent after the hello, and not yet known to have come: all go again if the hello does.
    std::vector<Bytes> unwelcomed_;
    std::chrono::steady_clock::time_point greetedAt_;
    int hellos_ = 0;
    std::optional<Closed> unreported_;
    bool active_ = false;
    bool greeted_ = false;
    bool welcomed_ = false;
};

}  // namespace fizzwick::services
