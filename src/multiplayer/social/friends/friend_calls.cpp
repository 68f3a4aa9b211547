// The gateway's friends: the friend list, the two lists of requests, and the functions that change them. The client
// never edits a list itself: each function answers with the list as the backend now has it.

#include "backend/play_fab_manager.h"
#include "framework/core/events.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/notifications/notification_manager.h"

namespace fizzwick {
namespace {

using services::BackendError;
using services::FriendRequestUser;
using Users = std::vector<FriendRequestUser>;

/// Calls a function of the friends. `handle` hears only of an answer that is no refusal: one that is, is an error, and
/// so is a call that failed. `failed` hears of both, with the code of the refusal or of the failure.
void CallFriendFunction(
    PlayFabManager& gateway, std::string name, Json parameter, const std::string& errorLine,
    std::function<void(const ScriptAnswer&)> handle,
    std::function<void(services::ErrorCode)> failed = [](services::ErrorCode) {}) {
    // Made before the call, whose arguments may be made in any order, so that `failed` is copied before it is moved.
    auto onResult = [errorLine, handle = std::move(handle), failed](const ScriptAnswer& answer) {
        if (!answer.Error) return handle(answer);
        LogError("{}: {}", errorLine, answer.Error->Message);
        failed(answer.Error->Code);
    };
    gateway.CallFunction(std::move(name), std::move(parameter), std::move(onResult),
                         [errorLine, failed = std::move(failed)](const BackendError& error) {
                             LogError("{}: {}", errorLine, error.Report());
                             failed(error.code);
                         });
}

/// Logs "<what> Result: ..." or "<what> Result is null", and tells whether there was a result.
bool LogResult(const ScriptAnswer& answer, std::string_view what) {
    if (answer.FunctionResult.IsNull()) {
        LogInfo("{} Result is null", what);
        return false;
    }
    LogInfo("{} Result: {}", what, answer.ResultText());
    return true;
}

void UpdateReceived(PlayFabManager& gateway, const ScriptAnswer& answer) {
    if (const auto received = DecodeResult<services::ReceivedFriendRequests>(answer)) {
        gateway.UpdateReceivedFriendRequests(received->receivedFriendRequests);
    }
}

void UpdateSent(PlayFabManager& gateway, const ScriptAnswer& answer) {
    if (const auto sent = DecodeResult<services::SentFriendRequests>(answer)) {
        gateway.UpdateSentFriendRequests(sent->sentFriendRequests);
    }
}

/// The sender's name is the one that the backend lists for its id, not the one its message claims: a badge is
/// taken off by that name once the request is answered.
void BadgeRequestFrom(const std::string& senderId, const std::optional<Users>& received) {
    if (!received) return;
    const auto sender = std::ranges::find(*received, senderId, &FriendRequestUser::userId);
    if (sender == received->end()) return LogWarning("[PLAYFAB] No request of {} is listed", senderId);
    NotificationManager& badges = *NotificationManager::Instance();
    if (!badges.FriendRequestHasNotificationActive(sender->userName)) {
        badges.AddNotificationOfItem(NotificationType::FriendRequest, sender->userName);
    }
}

FriendRequestUser AsRequestUser(const Friend& entry) {
    return {entry.Name(), entry.Id()};
}

}  // namespace

void PlayFabManager::GetFriends() {
    Send(
        services::GetFriendsList{},
        [this](const services::FriendsListResult& result) { UpdateFriendList(result.Friends); },
        [](const BackendError& error) {
            LogError("Error getting Friends - Error Message: {}, Error Code: {}", error.Report(), EnumName(error.code));
        });
}

void PlayFabManager::GetFriendRequests() {
    CallFriendFunction(
        *this, "GetFriendRequests", {}, "Error adding ReceivedFriendRequests", [this](const ScriptAnswer& answer) {
            if (answer.FunctionResult.IsNull()) return LogInfo("GetFriendRequests Result is null");
            const auto requests = DecodeResult<services::FriendRequests>(answer);
            if (!requests) return;
            // A record without the list tells nothing of which requests are still open.
            ReceivedFriendRequestsLoaded = requests->receivedFriendRequests.receivedFriendRequests.has_value();
            UpdateReceivedFriendRequests(requests->receivedFriendRequests.receivedFriendRequests);
            UpdateSentFriendRequests(requests->sentFriendRequests.sentFriendRequests);
            // Requests answered meanwhile, here or elsewhere, are new no more.
            NotificationManager& badges = *NotificationManager::Instance();
            badges.RemoveAnsweredFriendRequestBadges();
            badges.SyncNotifications();
        });
}

void PlayFabManager::AddReceivedFriendRequests(const Users& users) {
    CallFriendFunction(*this, "AddToReceivedFriendRequests", TextParameter("friendRequests", users),
                       "Error adding ReceivedFriendRequests", [this, users](const ScriptAnswer& answer) {
                           if (!LogResult(answer, "AddReceivedFriendRequests")) return;
                           const auto received = DecodeResult<services::ReceivedFriendRequests>(answer);
                           if (!received) return;
                           if (!users.empty()) BadgeRequestFrom(users.front().userId, received->receivedFriendRequests);
                           UpdateReceivedFriendRequests(received->receivedFriendRequests);
                       });
}

void PlayFabManager::GetReceivedFriendRequests() {
    CallFriendFunction(*this, "GetReceivedFriendRequests", {}, "Error fetching ReceivedFriendRequests",
                       [](const ScriptAnswer& answer) { LogResult(answer, "ReceivedFriendRequests"); });
}

void PlayFabManager::RemoveFromReceivedFriendRequests(const Users& users) {
    CallFriendFunction(*this, "RemoveFromReceivedFriendRequests", TextParameter("friendRequests", users),
                       "Error removing ReceivedFriendRequests", [this](const ScriptAnswer& answer) {
                           if (LogResult(answer, "RemoveFromReceivedFriendRequests")) UpdateReceived(*this, answer);
                       });
}

void PlayFabManager::AddSentFriendRequests(const Users& users, Callback<> sent) {
    CallFriendFunction(
        *this, "AddToSentFriendRequests", TextParameter("friendRequests", users), "Error adding SentFriendRequests",
        [this, sent = std::move(sent)](const ScriptAnswer& answer) {
            if (LogResult(answer, "AddSentFriendRequests")) UpdateSent(*this, answer);
            sent();
        },
        [](services::ErrorCode code) {
            namespace Toasts = ScriptLocalization::ToastNotifications;
            const ScriptTerm& term =
                code == services::ErrorCode::AccountNotFound ? Toasts::UserNotFound : Toasts::FriendRequestNotSent;
            ToastNotificationsManager::Instance()->ShowWarning(term);
        });
}

void PlayFabManager::GetSentFriendRequests() {
    CallFriendFunction(*this, "GetSentFriendRequests", {}, "Error fetching SentFriendRequests",
                       [](const ScriptAnswer& answer) { LogResult(answer, "SentFriendRequests"); });
}

void PlayFabManager::RemoveFromSentFriendRequests(const Users& users) {
    CallFriendFunction(*this, "RemoveFromSentFriendRequests", TextParameter("friendRequests", users),
                       "Error removing SentFriendRequests", [this](const ScriptAnswer& answer) {
                           if (LogResult(answer, "RemoveFromSentFriendRequests")) UpdateSent(*this, answer);
                       });
}

// An answer to a request that failed may still have reached the backend, and one that the backend refuses was
// answered before, with an answer that was lost: either way the lists are read again, so that they show what it holds.
void PlayFabManager::AcceptFriendRequest(const FriendRequestUser& user, const Callback<>& success) {
    CallFriendFunction(
        *this, "AcceptFriendRequest", TextParameter("friendRequest", user), "Error AccpetFriendRequest",
        [this, success](const ScriptAnswer& answer) {
            if (LogResult(answer, "AccpetFriendRequest")) UpdateReceived(*this, answer);
            GetFriends();
            success();
        },
        [this](services::ErrorCode) {
            GetFriendRequests();
            GetFriends();
        });
}

void PlayFabManager::RejectFriendRequest(const FriendRequestUser& user, const Callback<>& success) {
    CallFriendFunction(
        *this, "RejectFriendRequest", TextParameter("friendRequest", user), "Error in RejectFriendRequest",
        [this, success](const ScriptAnswer& answer) {
            UpdateReceived(*this, answer);
            LogInfo("Friend rejected");
            success();
        },
        [this](services::ErrorCode) { GetFriendRequests(); });
}

void PlayFabManager::RemoveFriend(const Friend& unwanted, const Callback<>& success) {
    CallFriendFunction(*this, "RemoveFriend", TextParameter("friend", AsRequestUser(unwanted)), "Error RemoveFriend",
                       [this, success](const ScriptAnswer&) {
                           GetFriends();
                           success();
                           LogInfo("Friend removed");
                       });
}

void PlayFabManager::ProcessReceivedAcceptFriendRequests(const Users& users) {
    CallFriendFunction(*this, "ReceivedAcceptFriendRequests", TextParameter("friendRequests", users),
                       "Error in ReceivedAcceptFriendRequests", [this](const ScriptAnswer& answer) {
                           UpdateSent(*this, answer);
                           GetFriends();
                           LogInfo("ReceivedAcceptFriendRequests processed");
                       });
}

void PlayFabManager::ProcessReceivedRejectFriendRequests(const Users& users) {
    // The member's name is singular here, as the function has it.
    CallFriendFunction(*this, "ReceivedRejectFriendRequests", TextParameter("friendRequest", users),
                       "Error in ReceivedRejectFriendRequests", [this](const ScriptAnswer& answer) {
                           UpdateSent(*this, answer);
                           LogInfo("ReceivedRejectFriendRequests processed");
                       });
}

void PlayFabManager::DirectlyUpdateFriendsReceivedFriendRequests(const FriendRequestUser& receiver,
                                                                 const Callback<>& success) {
    CallFriendFunction(*this, "DirectlyUpdateFriendsReceivedFriendRequests",
                       TextParameter("friendRequestUser", receiver),
                       "Error in DirectlyUpdateFriendsReceivedFriendRequests", [success](const ScriptAnswer& answer) {
                           LogScriptLines(answer, "Direct Log: ");
                           success();
                           LogInfo("DirectlyUpdateFriendsReceivedFriendRequests processed");
                       });
}

void PlayFabManager::SendFriendRequest(const std::string& userName, const Callback<const FriendRequestUser&>& success) {
    const auto notFound = [] {
        ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::UserNotFound);
    };
    const auto found = [this, userName, success, notFound](const services::AccountInfoResult& result) {
        if (!result.AccountInfo) {
            LogInfo("Finding User by UserName unsuccseful");
            return notFound();
        }
        const FriendRequestUser receiver{userName, result.AccountInfo->PlayFabId};
        // Only a request that the backend took is told to the receiver, and to the player as sent.
        AddSentFriendRequests({receiver}, {Watch(), [success, receiver] { success(receiver); }});
    };
    const auto failed = [notFound](const BackendError& error) {
        // The backend answers an unknown name so; it is no fault.
        if (error.code == services::ErrorCode::AccountNotFound) {
            LogInfo("Finding User by UserName unsuccseful");
        } else {
            LogError("Error fetching User by Username: {}", error.Report());
        }
        notFound();
    };
    Send(services::GetAccountInfo{.Username = {}, .TitleDisplayName = userName}, found, failed);
}

void PlayFabManager::UpdateFriendList(const std::vector<services::FriendInfo>& backendFriends) {
    for (const services::FriendInfo& info : backendFriends) {
        const auto known = std::ranges::find(friends, info.FriendPlayFabId, &Friend::Id);
        if (known == friends.end()) {
            friends.push_back({.playFabFriendInfo = info});
        } else {
            known->playFabFriendInfo = info;
        }
    }
    std::erase_if(friends, [&](const Friend& entry) {
        return std::ranges::none_of(
            backendFriends, [&](const services::FriendInfo& info) { return info.FriendPlayFabId == entry.Id(); });
    });
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const Friend& entry : friends) ids.push_back(entry.Id());
    PhotonChatManager::Instance()->AddFriends(ids);
    Events::Instance()->FireOnPlayFabFriendListUpdated();
}

void PlayFabManager::UpdateReceivedFriendRequests(const std::optional<Users>& users) {
    receivedFriendRequestUsers.clear();
    if (!users) return;
    receivedFriendRequestUsers = *users;
    Events::Instance()->FireOnReceivedFriendRequestsUpdate();
}

void PlayFabManager::UpdateSentFriendRequests(const std::optional<Users>& users) {
    sentFriendRequestUsers.clear();
    if (!users) return;
    sentFriendRequestUsers = *users;
    Events::Instance()->FireOnSentFriendRequestsUpdate();
}

void PlayFabManager::ClearFriendLists() {
    friends.clear();
    sentFriendRequestUsers.clear();
    receivedFriendRequestUsers.clear();
    ReceivedFriendRequestsLoaded = false;
}

}  // namespace fizzwick
