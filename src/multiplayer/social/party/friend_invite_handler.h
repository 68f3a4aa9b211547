#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/net/room_properties.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/party/invite_flow.h"

namespace fizzwick {

class FriendInviteView;

namespace services {
struct RoomListing;
}

/// What the members of a party say to one another: invitations, the start of matchmaking, and leaving. It also keeps
/// the name of the room where they meet again after each match. The FriendInviteView on the same node shows it all.
/// Sending and taking up invitations is InviteFlow's way; this hands it the room's events and the frames, and is its
/// world.
class FriendInviteHandler : public SceneSingleton<FriendInviteHandler>, public PartyRoom, private InviteWorld {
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
    void Update() override { invites_.Update(); }
    void OnJoinedPhotonLobby();
    void OnPhotonDisconnected();
    void HandleStartMatchmakingRequest(const StartMatchmakingRequest& request);
    void OnKicked();

    // The invitations' world.
    bool InCustomRoom() const override;
    bool JoinedPartyRoom() const override;
    void MakePartyRoom() override;
    void SendInvite(const std::string& userId) override { SendInviteMessage(userId); }
    void LeaveParty() override;
    bool IsConnected() const override;
    bool InLobby() const override;
    bool InRoom() const override;
    std::string RoomName() const override;
    bool MoveToRegion(const std::string& region) override;
    bool MovingRegion() const override { return regionChange_.IsRunning(); }
    void GoHome() override;
    bool LookUpRoom(const std::string& name) override;
    void JoinRoom(const std::string& name) override;
    void JoinCustomRoom(const std::string& tag) override;
    void TurnDown(const std::string& inviterId) override;
    void Refuse(InviteRefusal why) override;
    void KeepForLater(const InviteRequest& invite) override;

    Ref<FriendInviteView> friendInviteView_;
    InviteFlow invites_{*this};
    RoutineHandle regionChange_;
    /// Ends the look-up that a newer one replaces.
    std::unique_ptr<Lifetime> lookUp_;
    bool returnFromLobby_ = false;
};

}  // namespace fizzwick
