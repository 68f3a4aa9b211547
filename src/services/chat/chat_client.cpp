#include "services/chat/chat_client.h"

namespace fizzwick::services {

void ChatClient::Service() {
    ReportState();
    while (const auto event = channel_.Poll()) {
        if (const auto* message = std::get_if<ServerMessage>(&*event)) {
            Handle(*message);
        } else {
            // The frame ends here, or a handler that connects again could keep it going for ever.
            ReportState();
            return OnDisconnected.Raise(std::get<ServerChannel::Closed>(*event).reason);
        }
    }
}

void ChatClient::Connect(ChatSettings settings) {
    userId_ = settings.userId;
    welcomed_ = false;
    channel_.Open({.userId = std::move(settings.userId),
                   .gameVersion = std::move(settings.gameVersion),
                   .service = to_server::ForChat{settings.status, std::move(settings.statusMessage)}});
}

ChatState ChatClient::State() const {
    if (!channel_.Active()) return ChatState::Disconnected;
    return welcomed_ ? ChatState::Connected : ChatState::Connecting;
}

bool ChatClient::SendPrivateMessage(std::string recipient, std::string type, std::string body) {
    PrivateMessage message{.recipient = std::move(recipient), .type = std::move(type), .body = std::move(body)};
    return message.WithinLimits() && channel_.Send(std::move(message));
}

bool ChatClient::AddFriends(std::vector<std::string> userIds) {
    return channel_.Send(to_server::Follow{std::move(userIds), true});
}

bool ChatClient::RemoveFriends(std::vector<std::string> userIds) {
    return channel_.Send(to_server::Follow{std::move(userIds), false});
}

void ChatClient::Handle(const ServerMessage& message) {
    if (const auto* welcome = std::get_if<to_client::Welcome>(&message)) {
        userId_ = welcome->userId;
        welcomed_ = true;
        ReportState();
        OnConnected.Raise();
    } else if (const auto* presence = std::get_if<Presence>(&message)) {
        OnPresence.Raise(*presence);
    } else if (const auto* received = std::get_if<PrivateMessage>(&message)) {
        OnPrivateMessage.Raise(*received);
    }
}

void ChatClient::ReportState() {
    if (std::exchange(reportedState_, State()) != State()) OnStateChanged.Raise(State());
}

}  // namespace fizzwick::services
