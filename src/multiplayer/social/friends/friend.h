#pragma once

#include "services/protocol/backend/data_requests.h"

namespace fizzwick {

enum class InvitationStatus { Invitable, Invited, Kickable };

/// An entry of the player's friend list.
struct Friend {
    services::FriendInfo playFabFriendInfo{};
    InvitationStatus invitationStatus = InvitationStatus::Invitable;
};

}  // namespace fizzwick
