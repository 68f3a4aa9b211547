#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "framework/records/friend.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick {

class Component;

/// Every friend action, with its checks and toasts. A refused action shows why and changes nothing. The backend
/// calls are PlayFabManager's; the party reacts to the invite, cancel and kick on the bus.
class FriendListActions {
public:
    using User = services::FriendRequestUser;
    using Users = std::vector<User>;

    /// The whole way of a request: the checks, the lookup, the presence probe on `host`, and the message or the
    /// backend's note for a receiver who is offline. `sent` follows it.
    static void SendFriendRequest(Component& host, const std::string& userName, const Callback<>& sent = {});

    /// Refuses the player's own name, a friend, or somebody who has sent this player a request already.
    static void StartSendFriendRequestRoutine(const std::string& userName, const std::function<void()>& success);
    /// Looks the name up and records the request. `success` hears of the player as found.
    static void AddToSentFriendRequests(const std::string& userName, const Callback<const User&>& success);
    static void SendFriendRequestToOnlineFriend(const User& friendRequestReceiver, const Callback<>& success = {});
    static void SendFriendRequestToOfflineFriend(const User& friendRequestReceiver, const Callback<>& success = {});

    static void AcceptFriendRequest(const User& friendRequestUser);
    static void RejectFriendRequest(const User& friendRequestUser);
    static void RemoveFriend(const Friend& unwanted);

    // What chat messages tell.

    static void ProcessReceivedFriendRequest(const User& friendRequestUser);
    /// Nothing at all if any of them is listed already.
    static void ProcessReceivedFriendRequests(const Users& friendRequestUsers);
    static void ProcessReceivedAcceptFriendRequest(const User& friendRequestUser);
    static void ProcessReceivedAcceptFriendRequests(const Users& friendRequestUsers);
    static void ProcessReceivedRejectFriendRequest(const User& friendRequestUser);
    static void ProcessReceivedRejectFriendRequests(const Users& friendRequestUsers);

    // The party.

    static void InviteFriend(const Friend& invited);
    static void CancelFriendInvite(const Friend& invited);
    static void KickFriend(const Friend& member);
    /// Nothing for somebody who is no friend.
    static void UpdateFriendInvitationStatus(const std::string& userId, InvitationStatus invStatus);
};

}  // namespace fizzwick
