/*
 * Carries out what a player does to the friend list and what chat messages report about it, as
 * static functions that keep no state of their own. The lists live in PlayFabManager, reached
 * through Gateway(). An accept, a reject, a removal or a new request is first checked against
 * them, and a failed check ends in a warning toast. What passes goes to the backend, whose answer
 * brings whatever toast or chat message follows. Sending a request is the longest path: name
 * checks, lookup, presence probe, then the online or the offline ending.
 */
#include "multiplayer/social/friends/friend_list_actions.h"

#include "backend/play_fab_manager.h"
#include "framework/core/events.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/friends/friend_list_view.h"

namespace fizzwick {
namespace {

namespace Toasts = ScriptLocalization::ToastNotifications;
using User = FriendListActions::User;

void Warn(const ScriptTerm& term) {
    ToastNotificationsManager::Instance()->ShowWarning(term);
}

void Inform(const ScriptTerm& term) {
    ToastNotificationsManager::Instance()->ShowInfo(term);
}

PlayFabManager& Gateway() {
    return *PlayFabManager::Instance();
}

/// The gateway owns what waits for its answers.
template <class... Args>
Callback<Args...> OnGateway(std::function<void(Args...)> function) {
    // Callers wrap their lambda in std::function themselves, because Args cannot be deduced from a
    // bare lambda.
    return {Gateway().Watch(), std::move(function)};
}

// Matches on the name alone, since a name is all a typed request has to go by.
bool IsReceived(const std::string& userName) {
    return std::ranges::count(Gateway().receivedFriendRequestUsers, userName, &User::userName) > 0;
}

// Compares whole records by User's own equality, unlike IsReceived, which looks at the name.
bool IsListed(const User& user) {
    return std::ranges::count(Gateway().receivedFriendRequestUsers, user) > 0;
}

// `send` picks which Messenger method runs, so one null check serves requests, acceptances and
// rejections. While there is no messenger the message is dropped without a word to the player.
void TellByChat(void (Messenger::*send)(const std::string&) const, const std::string& userId) {
    const std::optional<Messenger>& messenger = PhotonChatManager::Instance()->messenger;
    if (messenger) ((*messenger).*send)(userId);
}

}  // namespace

void FriendListActions::SendFriendRequest(Component& host, const std::string& userName, const Callback<>& sent) {
    StartSendFriendRequestRoutine(userName, [&host, userName, sent] {
        // `userName` is copied into the step, while `host` is kept by reference; the later
        // callbacks are therefore tied to host.Watch().
        AddToSentFriendRequests(
            userName, {host.Watch(), [&host, sent](const User& receiver) {
                           // The name that was looked up, whatever the field says by now.
                           CachedPlayerStatuses::CheckOnlineStatusOfFriend(
                               host, receiver.userId,
                               {host.Watch(), [receiver, sent] {
                                    // Read here and not earlier, because the probe's answer is
                                    // what puts a fresh status into the cache.
                                    const bool online =
                                        FriendListView::cachedPlayerStatuses().IsPlayerOnline(receiver.userId);
                                    LogInfo("Player {} is {}!", receiver.userId, online ? "online" : "offline");
                                    // `sent` is passed on to one of the two endings, which calls
                                    // it when its own work is done.
                                    if (online) return SendFriendRequestToOnlineFriend(receiver, sent);
                                    SendFriendRequestToOfflineFriend(receiver, sent);
                                }});
                       }});
    });
}

// The order of the checks decides which toast is shown, and each refusal returns before `success`,
// so nothing has reached the backend by then.
void FriendListActions::StartSendFriendRequestRoutine(const std::string& userName,
                                                      const std::function<void()>& success) {
    // The server refuses it, and the request would seem sent all the same.
    if (userName == Gateway().Profile.DisplayName()) return Warn(Toasts::CannotBefriendYourself);
    if (std::ranges::count(Gateway().friends, userName, &Friend::Name) > 0)
        return Warn(Toasts::UserAlreadyInFriendList);
    if (IsReceived(userName)) return Warn(Toasts::AlreadyReceivedRequest);
    // Runs before this method returns; no answer is awaited for the checks, which use lists
    // already loaded.
    success();
}

void FriendListActions::AddToSentFriendRequests(const std::string& userName, const Callback<const User&>& success) {
    Gateway().SendFriendRequest(userName, success);
}

// The backend has already recorded the request when this runs as part of SendFriendRequest, so the
// toast needs no further answer.
void FriendListActions::SendFriendRequestToOnlineFriend(const User& friendRequestReceiver, const Callback<>& success) {
    Inform(Toasts::FriendInviteSent);
    PhotonChatManager::Instance()->AddFriends({friendRequestReceiver.userId});
    TellByChat(&Messenger::SendFriendRequest, friendRequestReceiver.userId);
    success();
}

// Presence reaches friends alone, so one who is none yet seems offline even while it plays: chat tells it at once if it
// is online after all, and is lost on it otherwise.
void FriendListActions::SendFriendRequestToOfflineFriend(const User& friendRequestReceiver, const Callback<>& success) {
    // Only once the server has it, or a failed request would be reported as sent.
    Gateway().DirectlyUpdateFriendsReceivedFriendRequests(
        friendRequestReceiver, OnGateway<>(std::function<void()>([success, receiverId = friendRequestReceiver.userId] {
            // The lambda holds a copy of the id, because the receiver is a reference that may be
            // gone when the answer comes.
            Inform(Toasts::FriendInviteSent);
            TellByChat(&Messenger::SendFriendRequest, receiverId);
            success();
        })));
}

// The row that was clicked passes its own record by reference and may be destroyed once the lists
// change, so the callback keeps a copy of the user for the chat message.
void FriendListActions::AcceptFriendRequest(const User& friendRequestUser) {
    if (!IsReceived(friendRequestUser.userName)) return Warn(Toasts::NoRequestReceived);
    Gateway().AcceptFriendRequest(friendRequestUser, OnGateway<>(std::function<void()>([friendRequestUser] {
                                      Inform(Toasts::FriendAdded);
                                      TellByChat(&Messenger::AcceptedFriendRequest, friendRequestUser.userId);
                                  })));
}

// Works like AcceptFriendRequest, but the player gets no toast on success; the other side is told
// by chat.
void FriendListActions::RejectFriendRequest(const User& friendRequestUser) {
    if (!IsReceived(friendRequestUser.userName)) return Warn(Toasts::NoRequestReceived);
    Gateway().RejectFriendRequest(friendRequestUser, OnGateway<>(std::function<void()>([friendRequestUser] {
                                      TellByChat(&Messenger::RejectedFriendRequest, friendRequestUser.userId);
                                  })));
}

void FriendListActions::RemoveFriend(const Friend& unwanted) {
    // The membership test goes by name, while the whole record is handed to the backend call.
    if (std::ranges::count(Gateway().friends, unwanted.Name(), &Friend::Name) == 0) {
        return Warn(Toasts::UserNotInFriendList);
    }
    Gateway().RemoveFriend(unwanted, OnGateway<>(std::function<void()>([] { Inform(Toasts::FriendRemoved); })));
}

void FriendListActions::ProcessReceivedFriendRequest(const User& friendRequestUser) {
    if (IsListed(friendRequestUser)) return;
    Gateway().AddReceivedFriendRequest(friendRequestUser);
}

void FriendListActions::ProcessReceivedFriendRequests(const Users& friendRequestUsers) {
    // The test comes before anything is added, so a batch goes in whole or not at all: if B is
    // listed, a batch of B and C leaves C out too.
    if (std::ranges::any_of(friendRequestUsers, IsListed)) return;
    Gateway().AddReceivedFriendRequests(friendRequestUsers);
}

// This and the three handlers after it pass the message straight on, with no check against the
// lists and no toast here.
void FriendListActions::ProcessReceivedAcceptFriendRequest(const User& friendRequestUser) {
    Gateway().ProcessReceivedAcceptFriendRequest(friendRequestUser);
}

void FriendListActions::ProcessReceivedAcceptFriendRequests(const Users& friendRequestUsers) {
    Gateway().ProcessReceivedAcceptFriendRequests(friendRequestUsers);
}

void FriendListActions::ProcessReceivedRejectFriendRequest(const User& friendRequestUser) {
    Gateway().ProcessReceivedRejectFriendRequest(friendRequestUser);
}

void FriendListActions::ProcessReceivedRejectFriendRequests(const Users& friendRequestUsers) {
    Gateway().ProcessReceivedRejectFriendRequests(friendRequestUsers);
}

// Fires the event and leaves the friend's invitation status alone; the row that calls this sets
// the status itself afterwards. The same holds for cancelling and kicking.
void FriendListActions::InviteFriend(const Friend& invited) {
    Events::Instance()->Chat.FireOnSendPartyInvite(invited);
}

void FriendListActions::CancelFriendInvite(const Friend& invited) {
    Events::Instance()->Chat.FireOnCancelPartyInvite(invited);
}

void FriendListActions::KickFriend(const Friend& member) {
    Events::Instance()->Chat.FireOnKickFriend(member);
}

void FriendListActions::UpdateFriendInvitationStatus(const std::string& userId, InvitationStatus invStatus) {
    // A reference, so that the new status lands in the manager's own list and not in a copy.
    std::vector<Friend>& friends = Gateway().friends;
    const auto found = std::ranges::find(friends, userId, &Friend::Id);
    if (found == friends.end()) return;
    found->invitationStatus = invStatus;
    // Fires for a friend who was found, even if the status is the same as before. Rows hold copies
    // of their friend, so a row has to bring its copy up to date separately.
    Events::Instance()->FireOnFriendInvitationStatusChanged();
}

}  // namespace fizzwick
