/*
 * Translates between private chat messages and the parts of the game that act on them. Incoming
 * messages arrive from the event bus after the chat manager has checked their sender;
 * ParseAndRelay hands them to Relay, which parses the body by type and calls the party, the friend
 * list or the bus. Parsing errors travel as FormatError up to ParseAndRelay, which drops the
 * message. Outgoing messages are written as JSON and leave through PhotonChatManager.
 */
#include "multiplayer/social/chat/messenger.h"

#include "backend/play_fab_manager.h"
#include "base/log.h"
#include "framework/core/events.h"
#include "framework/net/realtime.h"
#include "framework/util/json_helper.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/friends/friend_list_actions.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

// The friend's status is changed before the event fires, so that listeners who redraw the list
// find the sender invitable again.
void OnInviteDeclined(const DeclineInviteRequest& request) {
    FriendInviteHandler::Instance()->DeclineMatchInvite(request);
    FriendListActions::UpdateFriendInvitationStatus(request.SenderId, InvitationStatus::Invitable);
    Events::Instance()->FireOnPlayFabFriendListUpdated();
}

// SenderCheck refuses a wrong SenderId but lets a body without one pass, so the empty case has to
// be caught here. The exception ends in ParseAndRelay like any other unreadable body.
services::FriendRequestUser SenderOf(const std::string& message) {
    const FriendRequest request = ReadJson<FriendRequest>(message);
    // The backend would refuse it: a request is known by its sender's id.
    if (request.SenderId.empty()) throw FormatError("the message names no sender");
    return {request.senderNickName, request.SenderId};
}

void Relay(MessageType type, const std::string& message) {
    FriendInviteHandler& party = *FriendInviteHandler::Instance();
    switch (type) {
        case MessageType::InviteRequest: return party.HandleInviteRequest(ReadJson<InviteRequest>(message));
        case MessageType::DeclineInvite: return OnInviteDeclined(ReadJson<DeclineInviteRequest>(message));
        case MessageType::StartMatchmaking:
            return Events::Instance()->Chat.FireOnReceivedReceivedStartNatchmaking(
                ReadJson<StartMatchmakingRequest>(message));
        case MessageType::InviteCancelled: return party.HandleCanceledInvite(ReadJson<CancelInviteRequest>(message));
        case MessageType::LocalPlayerUpdate:
            // Valid JSON that is no object, such as a bare number, is ignored silently; text that
            // can't be parsed is logged by ParseAndRelay if it raises a FormatError.
            if (Json::Parse(message).IsObject())
                party.UpdateRemoteLocalPlayers(JsonHelper::FromJson<LocalPlayer>(message));
            return;
        case MessageType::PlayerLeftParty:
            return party.RemovePlayerFromRematchRoomName(ReadJson<LeavePartyRequest>(message).SenderId);
        case MessageType::SentFriendRequest: return FriendListActions::ProcessReceivedFriendRequest(SenderOf(message));
        case MessageType::AcceptedFriendRequest:
            return FriendListActions::ProcessReceivedAcceptFriendRequest(SenderOf(message));
        case MessageType::RejectedFriendRequest:
            return FriendListActions::ProcessReceivedRejectFriendRequest(SenderOf(message));
        // Nothing is done with these two here. They are listed by name because the switch has no
        // default.
        case MessageType::KickedFromCustomRoom:
        case MessageType::SentEmoji: return;
    }
}

}  // namespace

Messenger::Messenger() {
    const PlayerProfile& profile = PlayFabManager::Instance()->Profile;
    // All three friend messages share this body and differ only in type. It is built once, so the
    // profile must be loaded by now, and a later change of name shows only in a new Messenger.
    friendRequestMessage_ = WriteJson(FriendRequest{{profile.PlayfabID}, profile.DisplayName()});
    Events::Instance()->OnReceivedPrivateMessage.Subscribe(this, &Messenger::ParseAndRelay);
}

void Messenger::ParseAndRelay(MessageType type, const std::string& message) {
    LogDebug("Received Message: {}", message);
    try {
        Relay(type, message);
    } catch (const FormatError& error) {
        LogWarning("[CHAT] Dropped an unreadable {}: {}", EnumName(type), error.what());
    }
}

void Messenger::Send(const std::string& userId, MessageType type) const {
    PhotonChatManager::Instance()->SendPrivateMessage(userId, type, friendRequestMessage_);
}

void Messenger::SendStartMatchmaking(const std::vector<std::string>& expectedUsers, const std::string& rematchRoomName,
                                     bool isCustomMatch) {
    // Every recipient gets the same body, so the list also contains the recipient's own id. The
    // SenderId has to equal the id used for chat, or the receiving SenderCheck drops the message.
    const std::string body = WriteJson(
        StartMatchmakingRequest{{Realtime().LocalPlayer().userId}, rematchRoomName, expectedUsers, isCustomMatch});
    for (const std::string& userId : expectedUsers) {
        PhotonChatManager::Instance()->SendPrivateMessage(userId, MessageType::StartMatchmaking, body);
    }
}

}  // namespace fizzwick
