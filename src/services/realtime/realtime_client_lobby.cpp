// The lobby, and the ways from it into a room and back.

#include <algorithm>

#include "services/realtime/realtime_client.h"

namespace fizzwick::services {

// An answer carries nothing here that names its question, so callbacks are matched by order: the
// oldest entry in lookUps_ gets the next answer. The callback is therefore queued only once the
// channel has taken the message; one queued without a message would take the answer meant for the
// next asker.
bool RealtimeClient::LookUpRoom(std::string name, Callback<const std::optional<RoomListing>&> answer) {
    if (!Welcomed() || !channel_.Send(to_server::LookUpRoom{std::move(name)})) return false;
    lookUps_.push_back(std::move(answer));
    return true;
}

bool RealtimeClient::FindFriends(std::vector<std::string> userIds) {
    return Welcomed() && userIds.size() <= kMaxFriendsPerSearch &&
           channel_.Send(to_server::FindFriends{std::move(userIds)});
}

bool RealtimeClient::JoinRoom(std::string name, std::vector<std::string> expectedUsers) {
    return Join({.name = std::move(name), .expectedUsers = std::move(expectedUsers)});
}

bool RealtimeClient::JoinOrCreateRoom(std::string name, RoomOptions options, std::vector<std::string> expectedUsers) {
    return Join({.name = std::move(name), .create = std::move(options), .expectedUsers = std::move(expectedUsers)});
}

bool RealtimeClient::LeaveRoom() {
    if (!InRoom()) return false;
    state_ = RealtimeState::Leaving;
    // Mutes the match link at once. matchLink_ itself stays set until ReportRoomLeft, which reads
    // it as the sign that OnLeftRoom is still due.
    visitLife_.Renew();
    return channel_.Send(to_server::LeaveRoom{});
}

bool RealtimeClient::Join(to_server::JoinRoom request) {
    // The player's properties are added when it is sent, and need the other half.
    if (EncodeClientMessage(request).size() > kMaxClientMessageSize / 2) return false;
    // From the lobby the join goes out now. While leaving, a single join is parked for EnterLobby
    // to send; a second is refused and does not replace the first.
    if (InLobby()) {
        SendJoin(std::move(request));
    } else if (state_ == RealtimeState::Leaving && !joinAfterLeave_) {
        joinAfterLeave_ = std::move(request);
    } else {
        return false;
    }
    return true;
}

void RealtimeClient::SendJoin(to_server::JoinRoom request) {
    state_ = RealtimeState::Joining;
    // Copied at the last moment, so a parked join also carries what OnLeftRoom handlers have just
    // changed.
    request.playerProperties = local_.properties;
    channel_.Send(std::move(request));
}

void RealtimeClient::Handle(to_client::RoomList& list) {
    MergeRoomList(list);
    if (list.entersLobby) {
        EnterLobby();
    } else if (InLobby()) {
        OnRoomListUpdated.Raise();
    }
}

void RealtimeClient::MergeRoomList(to_client::RoomList& list) {
    if (list.entersLobby) roomList_.clear();
    for (const uint64_t serial : list.removedSerials) {
        std::erase_if(roomList_, [serial](const RoomListing& room) { return room.serial == serial; });
    }
    for (RoomListing& room : list.changed) {
        // The list stays sorted by serial. With 3, 7, 9 in hand, a changed 7 finds its own entry
        // and overwrites it, while a new 8 finds 9 and goes in before it.
        const auto place = std::ranges::lower_bound(roomList_, room.serial, {}, &RoomListing::serial);
        if (place != roomList_.end() && place->serial == room.serial) {
            *place = std::move(room);
        } else {
            roomList_.insert(place, std::move(room));
        }
    }
}

void RealtimeClient::EnterLobby() {
    // Raised while the state is still Leaving, so a JoinRoom called by an OnLeftRoom handler is
    // parked and picked up two lines below. A handler may also disconnect, hence the check that
    // follows.
    ReportRoomLeft();
    if (!IsConnected()) return;
    if (auto join = std::exchange(joinAfterLeave_, std::nullopt)) return SendJoin(std::move(*join));
    state_ = RealtimeState::InLobby;
    ReportLobby();
}

void RealtimeClient::ReportLobby() {
    // Makes OnJoinedLobby come once per stay. After a refused join that began in the lobby, the
    // flag is still set and nothing is raised again.
    if (!InLobby() || std::exchange(lobbyReported_, true)) return;
    OnJoinedLobby.Raise();
    if (InLobby()) OnRoomListUpdated.Raise();
}

void RealtimeClient::Handle(to_client::Joined& joined) {
    if (state_ != RealtimeState::Joining) return;
    local_.actor = joined.actor;
    local_.isMaster = joined.room.masterActor == joined.actor;
    replica_.Enter(std::move(joined.room), local_);
    OpenMatchLink(joined.visit);
    // Replica, link and state are complete before the first signal, so handlers can use the room.
    // Each later signal checks InRoom again, as a handler may have left.
    state_ = RealtimeState::InRoom;

    if (std::exchange(lobbyReported_, false)) OnLeftLobby.Raise();
    if (joined.created && InRoom()) OnCreatedRoom.Raise();
    if (InRoom()) OnJoinedRoom.Raise();
}

void RealtimeClient::Handle(to_client::JoinRefused& refusal) {
    if (state_ != RealtimeState::Joining) return;
    // Set before the signals, so a handler can try another room at once. If it does, the state is
    // Joining again and ReportLobby stays silent.
    state_ = RealtimeState::InLobby;
    if (refusal.error == RoomError::RoomNotFound) OnRoomNotFound.Raise();
    (refusal.whileCreating ? OnCreateRoomFailed : OnJoinRoomFailed).Raise(refusal.error);
    // Still owed if this join came straight out of another room.
    ReportLobby();
}

void RealtimeClient::ReportRoomLeft() {
    // Taking the link out makes OnLeftRoom come once per visit, and not at all when there was no
    // room.
    if (!std::exchange(matchLink_, nullptr)) return;
    visitLife_.Renew();
    local_.actor = 0;
    local_.isMaster = false;
    OnLeftRoom.Raise();
}

void RealtimeClient::Handle(to_client::RoomLookedUp& answer) {
    if (lookUps_.empty()) return;
    const auto asker = std::move(lookUps_.front());
    // Removed before the call, so that the asker may start another lookup from inside its
    // callback.
    lookUps_.pop_front();
    asker(answer.listing);
}

void RealtimeClient::Handle(to_client::FriendsFound& answer) {
    friends_ = std::move(answer.friends);
    OnFriendsFound.Raise();
}

}  // namespace fizzwick::services
