#pragma once

#include "base/json.h"
#include "framework/records/player_records.h"
#include "services/protocol/backend/data_requests.h"

namespace fizzwick {

/// A player's presence on the chat service.
struct Status {
    /// The StatusMessage as it was published; null without one.
    Json statusMessage{};
    /// 0 is offline; anything else counts as online.
    int status = 0;
    bool hasStatusMessage = false;

    bool IsOnline() const { return status != 0; }
};

/// Whether the friend's row offers to invite it into the party, to take the invitation back, or to remove it.
enum class InvitationStatus { Invitable, Invited, Kickable };

/// An entry of the player's friend list. It is the friend's FriendPlayFabId that tells friends apart.
struct Friend {
    services::FriendInfo playFabFriendInfo{};
    InvitationStatus invitationStatus = InvitationStatus::Invitable;
    Status userStatus{};
    /// Empty for an entry that the backend's friend list made.
    PlayerProfile playerProfile{};

    const std::string& Id() const { return playFabFriendInfo.FriendPlayFabId; }
    const std::string& Name() const { return playFabFriendInfo.TitleDisplayName; }

    /// Friends sort by their presence.
    auto operator<=>(const Friend& other) const { return userStatus.status <=> other.userStatus.status; }
    bool operator==(const Friend& other) const { return userStatus.status == other.userStatus.status; }
};

}  // namespace fizzwick
