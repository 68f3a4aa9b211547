#pragma once

#include <optional>
#include <string>

#include "multiplayer/social/chat/messages.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

/// Why an invitation that was accepted cannot be taken up, as the player is told.
enum class InviteRefusal { Invalid, Started };

/// All that sending and taking up the party's invitations reads and does outside itself: the party's room, the
/// realtime client, the inviter and the player's boxes. The game fills it in; tests give a fake.
class InviteWorld {
public:
    virtual ~InviteWorld() = default;

    // The party's room.
    /// The game is set for a custom match, whose room needs no party to invite to it.
    virtual bool InCustomRoom() const = 0;
    virtual bool JoinedPartyRoom() const = 0;
    virtual void MakePartyRoom() = 0;
    virtual void SendInvite(const std::string& userId) = 0;
    virtual void LeaveParty() = 0;

    // The realtime client.
    virtual bool IsConnected() const = 0;
    virtual bool InLobby() const = 0;
    virtual bool InRoom() const = 0;
    /// Empty outside a room.
    virtual std::string RoomName() const = 0;
    /// Starts moving to the region of that name. False when it is this one, or names none.
    virtual bool MoveToRegion(const std::string& region) = 0;
    virtual bool MovingRegion() const = 0;
    /// Back to the best region, if this lobby is another's.
    virtual void GoHome() = 0;
    /// Asks for the room's listing, which comes to OnRoomFound. False when nothing was asked. A newer question ends the
    /// older one.
    virtual bool LookUpRoom(const std::string& name) = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    virtual void JoinCustomRoom(const std::string& tag) = 0;

    // The inviter and the player.
    /// The inviter stops waiting for this player, whose row would otherwise still offer to cancel the invite.
    virtual void TurnDown(const std::string& inviterId) = 0;
    virtual void Refuse(InviteRefusal why) = 0;
    /// The invitation may be taken up once its party is back from its match, unless a newer one came meanwhile.
    virtual void KeepForLater(const InviteRequest& invite) = 0;
};

/// The party's invitations, as one state machine: an invitation waits until the party's room is there, and one that is
/// accepted moves to the inviter's region, looks the room up, leaves the player's own party and joins, or is turned
/// down with the player told why. Its handler forwards the room's events and the frames to it.
class InviteFlow {
public:
    enum class State {
        /// No invitation is being taken up.
        Idle,
        /// Moving to the inviter's region.
        MovingRegion,
        /// Asking for the inviter's room.
        LookingUp,
        /// Leaving the player's own party for the realtime lobby.
        LeavingParty,
        /// The inviter's room was asked for, and has not come.
        Joining,
    };

    explicit InviteFlow(InviteWorld& world) : world_(world) {}

    State CurrentState() const { return state_; }

    /// Every frame: goes on once what it waits for is there.
    void Update();

    // Sending.
    /// Makes a party's room if there is none. Of the invitations that wait for it, only the newest is sent.
    void Send(const std::string& userId);
    void StopSending() { waitingInvitee_.reset(); }

    // Taking one up.
    void Accept(const InviteRequest& invite);
    void OnRoomFound(const std::optional<services::RoomListing>& room);
    void OnJoinedRoom();
    void OnJoinRoomFailed();
    void OnDisconnected();

private:
    void LookUp();
    void JoinInvitedRoom();
    /// Turns the invite down, and takes a player that changed region for it back to where it played.
    void NothingCameOf();
    void ReturnHome();

    InviteWorld& world_;
    State state_ = State::Idle;
    std::optional<std::string> waitingInvitee_;
    InviteRequest invite_;
    std::optional<services::RoomListing> room_;
    /// Whether the invite being taken up moved this player to the inviter's region.
    bool moved_ = false;
};

}  // namespace fizzwick
