/*
 * Remembers the last presence reported for each player and passes each report on to the friend it
 * concerns. Record takes in a report, updates the table, and then the friend's entry in
 * PlayFabManager, or a map keyed by user id when the player is not among the friends.
 * CheckOnlineStatusOfFriend works the other way round: it asks the chat about one player and keeps
 * that id in application state meanwhile.
 */
#include "multiplayer/social/friends/player_statuses.h"

#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

struct Probe {
    std::string userIdOfPotentialFriend;
};

}  // namespace

bool CachedPlayerStatuses::IsPlayerOnline(const std::string& userId) const {
    const auto found = std::ranges::find(statuses_, userId, &CachedPlayerStatus::userId);
    return found != statuses_.end() && found->status != 0;
}

bool CachedPlayerStatuses::ContainsPlayer(const std::string& userId) const {
    return std::ranges::count(statuses_, userId, &CachedPlayerStatus::userId) > 0;
}

void CachedPlayerStatuses::AddPlayer(const std::string& userId, int status) {
    statuses_.push_back({userId, status});
}

void CachedPlayerStatuses::UpdatePlayer(const std::string& userId, int status) {
    const auto found = std::ranges::find(statuses_, userId, &CachedPlayerStatus::userId);
    if (found != statuses_.end()) found->status = status;
}

bool CachedPlayerStatuses::Record(const std::string& userId, int status, bool gotMessage, const std::string& message) {
    LogInfo("User Status Changed, User: {}, Status: {}", userId, status);
    if (ContainsPlayer(userId)) {
        UpdatePlayer(userId, status);
    } else {
        AddPlayer(userId, status);
    }

    PlayFabManager& gateway = *PlayFabManager::Instance();
    // A message that is not readable JSON becomes an empty value, so the status still gets
    // through.
    const Status reported{TryReadJson<Json>(message).value_or(Json()), status, gotMessage};
    const auto known = std::ranges::find(gateway.friends, userId, &Friend::Id);
    if (known == gateway.friends.end()) {
        gateway.cachedStatusUpdates[userId] = reported;
        return false;
    }
    known->userStatus = reported;
    // A friend who went offline falls back to Invitable, whatever invitation was open before.
    if (status == 0) known->invitationStatus = InvitationStatus::Invitable;
    // Older news must not overwrite this when the friend's row is first made.
    gateway.cachedStatusUpdates.erase(userId);
    return true;
}

std::string& CachedPlayerStatuses::PotentialFriend() {
    return AppState<Probe>().userIdOfPotentialFriend;
}

void CachedPlayerStatuses::CheckOnlineStatusOfFriend(Component& host, const std::string& userId, Callback<> success) {
    PotentialFriend() = userId;
    PhotonChatManager::Instance()->AddFriends({userId});
    host.After(1.0f, [success = std::move(success)] {
        // Cleared before the callback, so that a new check started from within it keeps its own
        // id.
        PotentialFriend().clear();
        success();
    });
}

}  // namespace fizzwick
