#pragma once

// The game's end of presence and private messages, which reach across regions. Call Service once a frame: every
// notification is raised from there, and its handlers may call anything but Service.

#include <string>
#include <vector>

#include "base/signal.h"
#include "services/protocol/realtime/chat.h"
#include "services/realtime/server_channel.h"

namespace fizzwick::services {

struct ChatSettings {
    /// Must be the signed-in player's id.
    std::string userId{};
    /// Only games of one version meet.
    std::string gameVersion{};
    /// Published for as long as the connection lasts.
    int32_t status = kStatusOnline;
    std::string statusMessage{};
};

enum class ChatState { Disconnected, Connecting, Connected };

class ChatClient {
public:
    /// The dialer must outlive the client.
    ChatClient(Dialer& dialer, TokenSource tokens) : channel_(dialer, std::move(tokens)) {}

    void Service();

    /// Hangs up on any earlier connection, whose friends are forgotten and of which nothing more is reported.
    void Connect(ChatSettings settings);
    void Disconnect() { channel_.Close(); }

    ChatState State() const;
    const std::string& UserId() const { return userId_; }

    // These three may be called while still connecting. They return false when disconnected or over a limit.

    /// Comes back to the sender too, once. It is not kept for a recipient who is offline.
    bool SendPrivateMessage(std::string recipient, std::string type, std::string body);
    /// A friend's present status is reported straight away, offline or not, and from then on every change. Of anybody
    /// else nothing is heard.
    bool AddFriends(std::vector<std::string> userIds);
    bool RemoveFriends(std::vector<std::string> userIds);

    Signal<ChatState> OnStateChanged;
    Signal<> OnConnected;
    /// Also when connecting failed, and after Disconnect.
    Signal<DisconnectReason> OnDisconnected;
    Signal<const PrivateMessage&> OnPrivateMessage;
    /// Of a friend; or, with this player's own id, of another connection that the account has just made.
    Signal<const Presence&> OnPresence;

private:
    void Handle(const ServerMessage& message);
    void ReportState();

    ServerChannel channel_;
    std::string userId_;
    bool welcomed_ = false;
    ChatState reportedState_ = ChatState::Disconnected;
};

}  // namespace fizzwick::services
