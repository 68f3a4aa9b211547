#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/chat/messenger.h"
#include "multiplayer/social/chat/sender_check.h"

namespace fizzwick {

namespace services {
struct Presence;
struct PrivateMessage;
}  // namespace services

/// The game's one chat connection, for presence and private messages. Players are addressed by their account's id.
/// Without a connection, its operations do nothing.
class PhotonChatManager : public SceneSingleton<PhotonChatManager> {
public:
    /// In place of any earlier connection. Nothing in offline mode.
    void ConnectToPhotonChat(const std::string& userID, const StatusMessage& statusMessage);
    void Disconnect();

    /// It arrives as the bus's OnReceivedPrivateMessage, if the recipient is online and the SenderCheck allows it.
    void SendPrivateMessage(const std::string& userID, MessageType type, const std::string& message);

    /// Whose presence the bus's OnUserStatusChanged reports, until the next connect.
    void AddFriends(const std::vector<std::string>& friends);
    void RemoveFriends(const std::vector<std::string>& friends);

    /// Sends a friend request to the player with that display name.
    void AddFriend(const std::string& userName);

    const SenderCheck& Senders() const { return *senders_; }

    /// From the first connect on.
    std::optional<Messenger> messenger;

private:
    void OnEnable() override;
    void OnQuit() override;
    void OnPrivateMessage(const services::PrivateMessage& message);
    void OnPresence(const services::Presence& presence);
    void YieldToOtherDevice();

    std::optional<SenderCheck> senders_;
    std::string ownDevice_;
};

}  // namespace fizzwick
