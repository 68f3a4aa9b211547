#pragma once

// What games say to one another in private chat messages. A message is its type's name and a JSON body.

#include <string>
#include <vector>

#include "base/json_record.h"

namespace fizzwick {

enum class MessageType {
    InviteRequest,
    /// Its body is a DeclineInviteRequest.
    DeclineInvite,
    StartMatchmaking,
    /// A CancelInviteRequest: takes an invitation back, or removes a member.
    InviteCancelled,
    /// A list of LocalPlayer.
    LocalPlayerUpdate,
    /// A LeavePartyRequest.
    PlayerLeftParty,
    /// No body.
    KickedFromCustomRoom,
    /// These three are a FriendRequest.
    SentFriendRequest,
    AcceptedFriendRequest,
    RejectedFriendRequest,
    /// An EmojiMessage.
    SentEmoji,
};

/// The chat manager drops a message whose SenderId is not its sender.
struct MessageRequest {
    void Members(JsonMembers& member) { member("SenderId", SenderId); }

    std::string SenderId{};
};

struct DeclineInviteRequest : MessageRequest {};
struct LeavePartyRequest : MessageRequest {};

struct InviteRequest : MessageRequest {
    void Members(JsonMembers& member) {
        MessageRequest::Members(member);
        member("RoomName", RoomName);
        member("NickName", NickName);
        member("ServerRegion", ServerRegion);
    }

    std::string RoomName{};
    std::string NickName{};
    std::string ServerRegion{};
};

struct StartMatchmakingRequest : MessageRequest {
    void Members(JsonMembers& member) {
        MessageRequest::Members(member);
        member("RematchRoomName", RematchRoomName);
        member("ExpectedUsers", ExpectedUsers);
        member("IsCustomMatch", IsCustomMatch);
    }

    std::string RematchRoomName{};
    /// The party without its leader.
    std::vector<std::string> ExpectedUsers{};
    bool IsCustomMatch = false;
};

struct CancelInviteRequest : MessageRequest {
    void Members(JsonMembers& member) {
        MessageRequest::Members(member);
        member("CancelledFromRoom", CancelledFromRoom);
    }

    std::string CancelledFromRoom{};
};

struct FriendRequest : MessageRequest {
    void Members(JsonMembers& member) {
        MessageRequest::Members(member);
        member("senderNickName", senderNickName);
    }

    std::string senderNickName{};
};

/// A further player at a party member's device.
struct LocalPlayer {
    void Members(JsonMembers& member) {
        member("id", id);
        member("character", character);
    }

    std::string id{};
    /// A Character.
    Json character{};
};

/// Published with the player's presence.
struct StatusMessage {
    void Members(JsonMembers& member) {
        member("displayName", displayName);
        member("deviceUniqueIdentifier", deviceUniqueIdentifier);
        member("message", message);
    }

    std::string displayName{};
    /// PlayFabManager::PublicDeviceIdentifier, never the one that signs in.
    std::string deviceUniqueIdentifier{};
    std::string message{};
};

}  // namespace fizzwick
