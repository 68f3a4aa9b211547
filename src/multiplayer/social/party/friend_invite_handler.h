#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/net/room_properties.h"
#include "multiplayer/social/chat/messages.h"

namespace fizzwick {

class FriendInviteView;

namespace services {
struct RoomListing;
}

/// What the members of a party say to one another: invitations, the start of matchmaking, and leaving. It also keeps
/// the name of the room where they meet again after each match. The FriendInviteView on the same node shows it all.
class FriendInviteHandler : public SceneSingleton<FriendInviteHandler>, public PartyRoom {
public:
    // Invitations.

    /// Makes a party's room if there is none. Of those that wait for it, only the newest is sent.
    void StartSendingInvite(const std::string& playfabId);
    static void SendInviteMessage(const std::string& playfabId);
    void inviteLastPlayed(const std::vector<std::string>& recentlyPlayed);
    /// Takes an invitation back, or removes a member.
    void SendCancelledInviteMessage(const std::string& receiverId);
    void AcceptGameInvite();
    void DeclineGameInvite();

    // What the Messenger hands over.

    void HandleInviteRequest(const InviteRequest& request);
    void DeclineMatchInvite(const DeclineInviteRequest& request);
    void HandleCanceledInvite(const CancelInviteRequest& request);
    void UpdateRemoteLocalPlayers(const std::vector<LocalPlayer>& players);
    void RemovePlayerFromRematchRoomName(const std::string& userId);

    // The party.

    /// For the leader, whose party it names anew.
    void SendStartMatchmakingMessage();
    void SendLeavePartyMessage() const;
    /// Goes to the room with the RematchRoomName, if there is one.
    void ReturnToParty();
    /// The leader first. Empty without a name.
    std::vector<std::string> SplitRematchRoomToIdList() const;
    /// Whether the name lists this player as the leader of others.
    bool PlayerWillBeMasterClient() const;

    /// Leaves the party.
    void LeaveRoom();
    void ResetFriendInviteView();
    void UpdateVisiblities();

    /// The members' ids, joined by "_". Empty until the party's first match.
    std::string RematchRoomName;
    /// The one that waits for an answer.
    std::optional<InviteRequest> currentInviteRequest;

private:
    void OnEnable() override;
    void OnJoinedPhotonLobby();
    void OnPhotonDisconnected();
    Routine SendInviteOnceInRoom(std::string playfabId);
    Routine Accept(InviteRequest invite);
    Routine JoinInvitedRoom(services::RoomListing room, std::string inviterId);
    /// The inviter stops waiting for this player, whose row would otherwise still offer to cancel the invite.
    void TurnDown(const std::string& inviterId);
    /// Turns the invite down, and takes a player that changed region for it back to where it played.
    void NothingCameOf(const std::string& inviterId);
    /// Back to the best region, after a move that led nowhere.
    void ReturnHome();
    void HandleStartMatchmakingRequest(const StartMatchmakingRequest& request);
    void OnKicked();

    Ref<FriendInviteView> friendInviteView_;
    RoutineHandle pendingSend_;
    RoutineHandle accepting_;
    /// Whose invite the room being joined is, until the join has ended.
    std::string joiningFor_;
    /// Whether the invite being taken up moved this player to the inviter's region.
    bool movedForInvite_ = false;
    bool returnFromLobby_ = false;
};

}  // namespace fizzwick
