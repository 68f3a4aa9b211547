#pragma once

#include <string>
#include <vector>

#include "base/lifetime.h"
#include "multiplayer/social/chat/messages.h"

namespace fizzwick {

/// Hands each private message to the party or the friend list, and sends their messages. There is one for each chat
/// connection. The lobby and the emojis take theirs from the bus themselves.
class Messenger : public Owner {
public:
    Messenger();

    /// A body that is not its type's record is dropped.
    static void ParseAndRelay(MessageType type, const std::string& message);

    void SendFriendRequest(const std::string& userId) const { Send(userId, MessageType::SentFriendRequest); }
    void AcceptedFriendRequest(const std::string& userId) const { Send(userId, MessageType::AcceptedFriendRequest); }
    void RejectedFriendRequest(const std::string& userId) const { Send(userId, MessageType::RejectedFriendRequest); }

    static void SendStartMatchmaking(const std::vector<std::string>& expectedUsers, const std::string& rematchRoomName,
                                     bool isCustomMatch);

private:
    void Send(const std::string& userId, MessageType type) const;

    std::string friendRequestMessage_;
};

}  // namespace fizzwick
