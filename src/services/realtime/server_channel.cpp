#include "services/realtime/server_channel.h"

#include "base/error.h"
#include "base/log.h"

namespace fizzwick::services {

void ServerChannel::Open(to_server::Hello hello) {
    Close();
    unreported_.reset();
    hello_ = std::move(hello);
    active_ = true;
    tokens_(Callback<std::optional<std::string>>(attempt_.Watch(), std::bind_front(&ServerChannel::DialWith, this)));
}

void ServerChannel::Close(DisconnectReason reason) {
    if (!active_) return;
    unreported_ = Closed{reason, welcomed_};
    attempt_.Renew();
    connection_.reset();
    waiting_.clear();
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
    } else {
        waiting_.push_back(std::move(bytes));
    }
    return true;
}

std::optional<ServerChannel::Event> ServerChannel::Poll() {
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
    Send(std::exchange(hello_, {}));
    for (const Bytes& bytes : std::exchange(waiting_, {})) connection_->Send(bytes, Delivery::Reliable);
}

std::optional<ServerMessage> ServerChannel::Accept(const TransportEvent& event) {
    switch (event.kind) {
        case TransportEvent::Kind::Opened: Greet(); return std::nullopt;
        case TransportEvent::Kind::Closed: Close(event.reason); return std::nullopt;
        case TransportEvent::Kind::Message: break;
    }
    try {
        ServerMessage message = DecodeServerMessage(event.message);
        if (std::holds_alternative<to_client::Welcome>(message)) welcomed_ = true;
        return message;
    } catch (const FormatError& error) {
        LogWarning("The server sent something unreadable: {}", error.what());
        Close(DisconnectReason::BadMessage);
        return std::nullopt;
    }
}

}  // namespace fizzwick::services
