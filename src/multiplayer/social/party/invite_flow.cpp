/*
 * Takes an accepted invitation step by step to the inviter's room, and apart from that holds one
 * outgoing invitation until there is a party room to invite to. Calls from outside bring the
 * listing and the result of a join, while Update polls for the waits on a region, a lobby or the
 * party's room. The state names what is awaited, so an answer that comes in another state changes
 * little or nothing.
 */
#include "multiplayer/social/party/invite_flow.h"

#include "base/log.h"
#include "framework/records/room_keys.h"

namespace fizzwick {

void InviteFlow::Update() {
    // The exchange empties the field before SendInvite runs, so a waiting invitation is sent once.
    if (waitingInvitee_ && world_.JoinedPartyRoom()) world_.SendInvite(*std::exchange(waitingInvitee_, std::nullopt));
    if (state_ == State::MovingRegion && !world_.MovingRegion()) return LookUp();
    if (state_ == State::LeavingParty && (world_.InLobby() || !world_.IsConnected())) JoinInvitedRoom();
}

// Two calls before the room is there, for "a" and then "b", leave only "b" to be sent.
void InviteFlow::Send(const std::string& userId) {
    if (world_.InRoom() && world_.InCustomRoom()) return world_.SendInvite(userId);
    if (!world_.JoinedPartyRoom()) world_.MakePartyRoom();
    waitingInvitee_ = userId;
    if (world_.JoinedPartyRoom()) world_.SendInvite(*std::exchange(waitingInvitee_, std::nullopt));
}

void InviteFlow::Accept(const InviteRequest& invite) {
    invite_ = invite;
    moved_ = world_.MoveToRegion(invite.ServerRegion);
    if (moved_) {
        LogInfo("[FriendInvite] Invite comes from another region. Switching now to {}", invite.ServerRegion);
        state_ = State::MovingRegion;
        if (world_.MovingRegion()) return;
    }
    LookUp();
}

void InviteFlow::LookUp() {
    state_ = State::LookingUp;
    // A lookup that could not be asked ends like a room that was not found. OnRoomFound needs
    // LookingUp, so the state is set first.
    if (!world_.LookUpRoom(invite_.RoomName)) OnRoomFound(std::nullopt);
}

void InviteFlow::OnRoomFound(const std::optional<services::RoomListing>& room) {
    if (state_ != State::LookingUp) return;
    state_ = State::Idle;
    if (!world_.IsConnected()) return;
    if (!room) {
        world_.Refuse(InviteRefusal::Invalid);
        return NothingCameOf();
    }
    if (room->properties.Contains(RoomKeys::STARTGAME_KEY)) {
        // The party plays its match, and the invite may be taken up once it is back. A newer invite comes first.
        world_.Refuse(InviteRefusal::Started);
        world_.KeepForLater(invite_);
        // The inviter is not turned down here, since the invitation is kept.
        return ReturnHome();
    }
    // The player is already there, so the party must not be left.
    if (room->name == world_.RoomName()) return;
    room_ = room;
    state_ = State::LeavingParty;
    if (world_.InRoom()) world_.LeaveParty();
    if (world_.InLobby() || !world_.IsConnected()) JoinInvitedRoom();
}

void InviteFlow::JoinInvitedRoom() {
    state_ = State::Idle;
    if (!world_.InLobby()) return;
    const std::optional<std::string> tag = room_->properties.Get<std::string>(RoomKeys::ROOMTAG_KEY);
    if (!room_->properties.Contains(RoomKeys::CUSTOM_KEY)) {
        state_ = State::Joining;
        world_.JoinRoom(room_->name);
    } else if (tag) {
        // The state stays Idle on this path, so OnJoinRoomFailed does nothing for it.
        world_.JoinCustomRoom(*tag);
    } else {
        world_.Refuse(InviteRefusal::Invalid);
        NothingCameOf();
    }
}

void InviteFlow::OnJoinedRoom() {
    if (state_ == State::Joining) state_ = State::Idle;
    // Whoever has joined a room stays in its region, so a later ReturnHome must not act on this
    // move.
    moved_ = false;
}

void InviteFlow::OnJoinRoomFailed() {
    if (state_ != State::Joining) return;
    state_ = State::Idle;
    NothingCameOf();
}

void InviteFlow::OnDisconnected() {
    waitingInvitee_.reset();
    // A wait in LeavingParty is not ended here but by Update, which sees the missing connection.
    if (state_ == State::Joining) state_ = State::Idle;
}

// The inviter hears of it, or its slot would search for this player for ever; and whoever changed region for the
// invite goes home again.
void InviteFlow::NothingCameOf() {
    world_.TurnDown(invite_.SenderId);
    ReturnHome();
}

void InviteFlow::ReturnHome() {
    if (std::exchange(moved_, false)) world_.GoHome();
}

}  // namespace fizzwick
