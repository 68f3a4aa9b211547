/*
 * Runs the chat connection and filters what comes in through it. OnEnable sets up the sender check
 * and subscribes to the client, which is serviced in the network phase; ConnectToPhotonChat then
 * opens the connection and creates the Messenger. A private message passes the filters in
 * OnPrivateMessage and goes out on the event bus, where the Messenger receives it. Presence goes
 * to the bus as well, and the player's own presence also reveals a sign-in on another device,
 * which makes this one disconnect.
 */
#include "multiplayer/social/chat/photon_chat_manager.h"

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/info_box_manager.h"
#include "multiplayer/connection/network_error_manager.h"
#include "multiplayer/social/friends/friend_list_actions.h"
#include "services/service_clients.h"

namespace fizzwick {
namespace {

services::ChatClient& Client() {
    return AppState<services::ServiceClients>().chat;
}

/// By its name or its number.
std::optional<MessageType> ParseMessageType(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    // A number is turned into its name and parsed again, so it counts only if that name belongs to
    // a type. "1" gives DeclineInvite, the second enumerator.
    return number ? ParseEnum<MessageType>(EnumName(static_cast<MessageType>(*number))) : ParseEnum<MessageType>(text);
}

}  // namespace

void PhotonChatManager::OnEnable() {
    // The check must exist before the subscription to private messages below, because
    // OnPrivateMessage dereferences it. It also has to be listening before a room is joined, since
    // it learns the master and departures from events.
    senders_.emplace(Realtime(), Host::Current().GetClock());
    Listen(App::Current().On(Phase::Network), [] { Client().Service(); });
    Listen(Client().OnPrivateMessage, &PhotonChatManager::OnPrivateMessage);
    Listen(Client().OnPresence, &PhotonChatManager::OnPresence);
    Listen(Client().OnStateChanged,
           [](services::ChatState state) { LogInfo("[CHAT] Chat state changed to: {}", EnumName(state)); });
    Listen(Client().OnDisconnected, [] { LogInfo("[CHAT] Disonnected from chat."); });
    Listen(Client().OnConnected, [] {
        // One chat server serves every region, so there is no region to name.
        LogInfo("[CHAT] Connected to chat.");
        Events::Instance()->Chat.FireOnConnectedToChat();
    });
}

void PhotonChatManager::OnQuit() {
    SceneSingleton::OnQuit();
    Disconnect();
}

void PhotonChatManager::ConnectToPhotonChat(const std::string& userID, const StatusMessage& statusMessage) {
    if (PlayFabManager::Instance()->IsOfflineMode) return;
    // Stored before connecting, so that the first report of the player's own presence is already
    // compared with the right device.
    ownDevice_ = statusMessage.deviceUniqueIdentifier;
    Client().Connect(
        {.userId = userID, .gameVersion = Config::GetConnectionVersion(), .statusMessage = WriteJson(statusMessage)});
    // Any earlier Messenger is destroyed first, so messages aren't relayed twice after a
    // reconnect, and the new one builds its friend request from the current profile.
    messenger.emplace();
}

void PhotonChatManager::Disconnect() {
    Client().Disconnect();
}

void PhotonChatManager::SendPrivateMessage(const std::string& userID, MessageType type, const std::string& message) {
    Client().SendPrivateMessage(userID, EnumName(type), message);
}

void PhotonChatManager::AddFriends(const std::vector<std::string>& friends) {
    Client().AddFriends(friends);
}

void PhotonChatManager::RemoveFriends(const std::vector<std::string>& friends) {
    Client().RemoveFriends(friends);
}

void PhotonChatManager::AddFriend(const std::string& userName) {
    LogInfo("[CHAT] Friend request to {}", userName);
    FriendListActions::SendFriendRequest(*this, userName);
}

// The player's own messages are skipped first, then unknown types, then those the sender has no
// right to send. Only what is left reaches the bus, whose event carries the type and body but not
// the sender; receivers therefore depend on the SenderId check made here.
void PhotonChatManager::OnPrivateMessage(const services::PrivateMessage& message) {
    if (message.sender == Client().UserId()) return;
    const std::optional<MessageType> type = ParseMessageType(message.type);
    if (!type) return LogWarning("[FriendInvite] Unknown message type: {}", message.type);
    if (!senders_->Allows(message.sender, *type, message.body)) {
        return LogWarning("[CHAT] Dropped a {} that {} may not send.", EnumName(*type), message.sender);
    }
    Events::Instance()->FireOnReceivedPrivateMessage(*type, message.body);
    LogInfo("[CHAT] Got private message from: {} Type: {}\nMessage: {}", message.sender, EnumName(*type), message.body);
}

void PhotonChatManager::OnPresence(const services::Presence& presence) {
    LogInfo("[CHAT] User \"{}\" changed status to: {}", presence.userId, presence.status);
    Events::Instance()->FireUserStatusChanged(presence.userId, presence.status, !presence.message.empty(),
                                              presence.message);
    // Other users' presence ends here; only the player's own can tell of a second device.
    if (presence.userId != Client().UserId()) return;
    // An unreadable status is treated like one without a device and leaves the connection alone.
    const std::string device =
        TryReadJson<StatusMessage>(presence.message).value_or(StatusMessage{}).deviceUniqueIdentifier;
    // A status that names no device tells of no second device, and must not throw the player out.
    if (!device.empty() && device != ownDevice_) YieldToOtherDevice();
}

void PhotonChatManager::YieldToOtherDevice() {
    namespace Shared = ScriptLocalization::Shared;
    // Switched off before the connections are cut below, so that it is already disabled when they
    // drop.
    NetworkErrorManager::Instance()->Enable = false;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts({}, {}, Shared::OkayText);
    // The only button quits the game; nothing here turns error handling back on or reconnects.
    box.ShowGeneric(Shared::ErrorText, ScriptLocalization::InfoBox::ConnectedFromAnotherDevice, {}, {},
                    {this, [] { App::Current().Quit(); }});
    Realtime().Disconnect();
    Disconnect();
}

}  // namespace fizzwick
