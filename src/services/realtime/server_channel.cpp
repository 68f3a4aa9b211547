/*
 * Carries a connection from token to typed messages. Open asks for a token, its answer dials, and
 * the opened connection sends the hello followed by whatever was queued meanwhile. Poll drives the
 * rest: it repeats an unanswered hello, decodes what arrives and, once the connection is gone,
 * hands out the Closed report a single time. The flags advance in order, from active to greeted to
 * welcomed, and Close clears all three.
 */
#include "services/realtime/server_channel.h"

#include "base/error.h"
#include "base/log.h"

namespace fizzwick::services {
namespace {

// The server may have let the handshake go under a flood while the game took it as done, and would never hear the
// hello: rather than wait for the link's timeout, the game dials again when a hello goes unanswered this long.
constexpr auto kHelloPatience = std::chrono::seconds(3);
// The first hello counts, so there are at most two repeats. After the third, only the connection's
// own end stops the waiting.
constexpr int kMostHellos = 3;

}  // namespace

void ServerChannel::Open(to_server::Hello hello) {
    Close();
    // Close has just left a report about the earlier connection, which the caller no longer wants.
    unreported_.reset();
    hello_ = std::move(hello);
    hellos_ = 0;
    // Must be set before the token is asked for: the source may answer at once, and with no token
    // DialWith calls Close, which does nothing on an inactive channel.
    active_ = true;
    tokens_(Callback<std::optional<std::string>>(attempt_.Watch(), std::bind_front(&ServerChannel::DialWith, this)));
}

void ServerChannel::Close(DisconnectReason reason) {
    if (!active_) return;
    // Built before welcomed_ is cleared below, or wasEstablished would be false for every ending.
    unreported_ = Closed{reason, welcomed_};
    attempt_.Renew();
    connection_.reset();
    waiting_.clear();
    unwelcomed_.clear();
    active_ = greeted_ = welcomed_ = false;
}

bool ServerChannel::Send(const ClientMessage& message, Delivery delivery) {
    if (!active_) return false;
    Bytes bytes = EncodeClientMessage(message);
    if (bytes.size() > kMaxClientMessageSize) {
        LogWarning("A realtime message of {} bytes is too large to send", bytes.size());
        return false;
    }
    if (greeted_) {
        connection_->Send(bytes, delivery);
        // Until the welcome, reliable messages are kept for a possible second hello. Others are
        // not repeated.
        if (!welcomed_ && delivery == Delivery::Reliable) unwelcomed_.push_back(std::move(bytes));
    } else {
        // The delivery is not kept: Greet sends everything that waited reliably.
        waiting_.push_back(std::move(bytes));
    }
    return true;
}

std::optional<ServerChannel::Event> ServerChannel::Poll() {
    GreetAgainIfUnanswered();
    // An event without a message, such as Opened, only moves the loop on. Close resets
    // connection_, which ends the loop and lets the report out below.
    while (connection_) {
        const auto event = connection_->Poll();
        if (!event) break;
        if (auto message = Accept(*event)) return std::move(*message);
    }
    return std::exchange(unreported_, std::nullopt);
}

void ServerChannel::DialWith(std::optional<std::string> token) {
    if (!token) return Close(DisconnectReason::NoToken);
    hello_.token = std::move(*token);
    connection_ = dialer_.Dial();
}

void ServerChannel::Greet() {
    greeted_ = true;
    greetedAt_ = std::chrono::steady_clock::now();
    ++hellos_;
    connection_->Send(EncodeClientMessage(hello_), Delivery::Reliable);
    for (Bytes& bytes : std::exchange(waiting_, {})) {
        connection_->Send(bytes, Delivery::Reliable);
        unwelcomed_.push_back(std::move(bytes));
    }
}

/// On a new connection, with a new token, as the last may have been used.
void ServerChannel::GreetAgainIfUnanswered() {
    if (!greeted_ || welcomed_ || hellos_ >= kMostHellos) return;
    if (std::chrono::steady_clock::now() - greetedAt_ < kHelloPatience) return;
    LogInfo("The realtime server has not answered; dialling again");
    attempt_.Renew();
    connection_.reset();
    greeted_ = false;
    // Nothing is lost by overwriting waiting_: Greet emptied it, and Send has not used it since.
    // New messages now queue behind the old ones, so the order holds.
    waiting_ = std::exchange(unwelcomed_, {});
    tokens_(Callback<std::optional<std::string>>(attempt_.Watch(), std::bind_front(&ServerChannel::DialWith, this)));
}

std::optional<ServerMessage> ServerChannel::Accept(const TransportEvent& event) {
    switch (event.kind) {
        case TransportEvent::Kind::Opened: Greet(); return std::nullopt;
        case TransportEvent::Kind::Closed: Close(event.reason); return std::nullopt;
        case TransportEvent::Kind::Message: break;
    }
    try {
        ServerMessage message = DecodeServerMessage(event.message);
        if (std::holds_alternative<to_client::Welcome>(message)) {
            welcomed_ = true;
            unwelcomed_.clear();
            // No hello is repeated after the welcome, so neither it nor its token is needed any
            // longer.
            hello_ = {};
        }
        return message;
    } catch (const FormatError& error) {
        LogWarning("The server sent something unreadable: {}", error.what());
        Close(DisconnectReason::BadMessage);
        return std::nullopt;
    }
}

}  // namespace fizzwick::services
