/*
 * Holds the records for friend requests and "new" badges, along with the rule for naming players
 * who have no display name.
 */
#pragma once

// The arguments and results of the cloud functions for friend requests and badges.

#include "base/json_record.h"

namespace fizzwick::services {

/// What a player without a display name is called.
inline std::string GuestName(std::string_view playerId) {
    // An id of "A1B2C3" gives "GuestA1B2", a shorter one is used whole, and an empty one gives
    // just "Guest". Ids with the same first four characters share a name, so it cannot identify a
    // player.
    return "Guest" + std::string(playerId.substr(0, 4));
}

struct FriendRequestUser {
    std::string userName;
    std::string userId;

    // Compares the name as well as the id, so the same user under a new name counts as different.
    bool operator==(const FriendRequestUser&) const = default;

    void Members(JsonMembers& member) {
        member("userName", userName);
        member("userId", userId);
    }
};

struct ReceivedFriendRequests {
    // An absent list and an empty one are different states, so check for a value before going
    // through it.
    std::optional<std::vector<FriendRequestUser>> receivedFriendRequests;

    void Members(JsonMembers& member) { member("receivedFriendRequests", receivedFriendRequests); }
};

struct SentFriendRequests {
    std::optional<std::vector<FriendRequestUser>> sentFriendRequests;

    void Members(JsonMembers& member) { member("sentFriendRequests", sentFriendRequests); }
};

struct FriendRequests {
    // The wrapper's own field has the same name, so in JSON the list lies two levels deep, at
    // sentFriendRequests.sentFriendRequests.
    SentFriendRequests sentFriendRequests;
    ReceivedFriendRequests receivedFriendRequests;

    void Members(JsonMembers& member) {
        member("sentFriendRequests", sentFriendRequests);
        member("receivedFriendRequests", receivedFriendRequests);
    }
};

/// The ids that carry a "new" badge.
struct AllNotifications {
    // An id stands in the list of its kind, which alone tells what it refers to.
    std::vector<std::string> abilityGuidsWithNotification;
    std::vector<std::string> itemIdsWithNotification;
    std::vector<std::string> friendRequestsWithNotification;
    std::vector<std::string> seasonRewardsWithNotification;
    std::vector<std::string> giftsWithNotification;
    std::vector<std::string> newsWithNotification;

    void Members(JsonMembers& member) {
        member("abilityGuidsWithNotification", abilityGuidsWithNotification);
        member("itemIdsWithNotification", itemIdsWithNotification);
        member("friendRequestsWithNotification", friendRequestsWithNotification);
        member("seasonRewardsWithNotification", seasonRewardsWithNotification);
        member("giftsWithNotification", giftsWithNotification);
        member("newsWithNotification", newsWithNotification);
    }
};

}  // namespace fizzwick::services
