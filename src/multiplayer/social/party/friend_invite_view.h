#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/event_arguments.h"
#include "framework/layers/layer.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/party/invite_slot.h"
#include "multiplayer/social/party/party_flow.h"

namespace fizzwick {

class InputField;
class Label;
class PlaySelectionButton;

/// The party's part of the main menu. Its members meet in a room of their own, get ready and count down. Then the
/// leader goes matchmaking, and the others look for the room that it ends up in. That way is PartyFlow's; this view
/// hands it the room's events and the frames, is its world, and draws what it tells.
class FriendInviteView : public Component, private PartyWorld {
public:
    void Describe(Fields& fields) override;

    // The party's room, in friend_invite_view.cpp.

    bool JoinedRoom() const { return flow_.Joined(); }
    /// Leaves the party, and then the region of its host.
    void LeaveRoom();
    /// Leaves only the party.
    void LeaveParty();
    void ResetAll();

    // Getting ready and setting off, in party_start.cpp.

    /// The player is not ready, and is in no party's way.
    void StandDown();
    void FollowLeader(const StartMatchmakingRequest& request);
    static void OpenLobby();

    // Invitations, in party_invites.cpp.

    /// Now, or as soon as the main menu is shown.
    void DisplayInviteRequest();
    void HideInviteRequest();
    void CancelInviteRequests(const DeclineInviteRequest& request);
    /// Asks for the name of somebody to invite to that slot.
    void OnInviteSlotButtonClicked(int slotIndex);
    bool InvitedPlayerNameIsValid(const std::string& id) const;

    // The podiums, in party_slots.cpp. A further local player stands on the slot before its index.

    void SetEnvironmentVisibilities();
    void SetPlayerVisibilities();
    /// Null for the signed-in player.
    InviteSlot* GetBotFromSlot(int controllerPlayerIndex);
    void GenerateBotAtSlot(int slotIndex);
    void ReGenerateBotAtSlot(int slotIndex, int localPlayerIndex);
    void RemoveBotFromSlot(int slotIndex);
    void SendLocalPlayerUpdateToOtherPlayers() const;
    void GenerateRemoteLocalPlayers(const std::vector<LocalPlayer>& localPlayers);

    /// The cancel button of the local player with this index was pressed.
    Signal<int> OnLocalPlayerCancelled;

    std::vector<InviteSlot> inviteSlots;
    /// A wider view of the stage, while anybody else is on it.
    Ref<Node> environment;
    /// The view of a full stage, a row of four, which stands off the middle.
    Ref<Node> fullStageView;
    /// Holds the invite buttons.
    Ref<Node> layer;

private:
    void OnEnable() override;
    void Update() override { flow_.Update(); }
    void OnLayerChanged(Layer changed, UIAction action);
    void OnJoinedPhotonRoom();
    void OnPhotonPlayerConnectionChanged(const services::RoomPlayer& player, bool connected);
    void OnCustomRoomPropertiesChanged(const services::PropertyChanges& changed);
    void OnSwitchedMasterClient();
    void OnRoomLeft();
    void OnPhotonDisconnected();
    void FollowHostSetup();
    void RefreshUI();
    void LockMenu(bool locked);
    void UpdateHeadline();
    void UpdateSubline();
    void UpdateModeButton();
    static bool IsGathering();
    static bool IsHost();
    static bool IsReady();

    void OnPlayButtonClicked();
    void SetPlayerReadyStatus(bool isReady);
    void OnPlayerPropertiesChanged(const services::RoomPlayer& player);
    void OnJoinedPhotonLobby();

    // The flow's world, in party_start.cpp.
    double Now() const override;
    bool Gathering() const override { return IsGathering(); }
    bool IsAlone() const override;
    bool IsMaster() const override;
    bool InLobby() const override;
    std::string RoomName() const override;
    std::string MeetingPlace() const override;
    std::optional<std::string> LeaderNickname() const override;
    bool IsCustomMatch() const override;
    int ReadyTime() const override;
    void PublishTimer(int seconds) override;
    int RoomTimer() const override;
    bool EverybodyReady() const override;
    void LeavePartyRoom() override;
    void StartMatchmaking() override;
    bool AskWhereIs(const std::string& userId) override;
    std::string RoomOf(const std::string& userId) const override;
    void JoinLeader(const std::string& room, bool isCustomMatch) override;
    void GiveUpOnLeader() override;
    void ShowTime() override { UpdateSubline(); }
    void AnnounceLeftSetupRoom() override;
    void GoOnWithoutLeader(const std::string& leaderId) override;

    void ListenToInvitations();
    void SendPartyInvite(const Friend& invited);
    void SendAway(const std::string& playfabId);
    void OnSendInviteButtonClicked();
    void InviteByName(const std::string& name, const std::string& id);

    InviteSlot* FindSlotByPlayerId(const std::string& id);
    InviteSlot* FindFreeSlot();
    void ResetInviteSlots();
    void UpdateRemotePlayerSlot(const services::RoomPlayer& player, bool initIfNotSet);
    void OnCancelSlotButtonClicked(int slotIndex);
    void SetLootBoxVisibilities(int count);
    void RebuildInviteSlotBots();

    Ref<Node> friendInviteScreen_;
    Ref<InputField> friendNameInputField_;
    Ref<Button> sendInviteButton_;
    Ref<PlaySelectionButton> playButton_;
    Ref<Node> localPlayerCheckmark_;
    Ref<Node> localPlayerPodiumPosition_;
    Ref<Button> leaveRoomButton_;
    Ref<Node> lootBoxEnvironment_;
    Ref<Node> lootBoxButton_;
    Ref<Label> modeButtonSubline_;
    /// The buttons at and below these cannot be pressed while the player is ready.
    std::vector<Ref<Node>> buttonsToDeactivate_;
    Ref<Button> modeButton_;

    bool layerActive_ = false;
    bool menuLocked_ = false;
    bool displayedFriendInvite_ = false;
    int currentSlot_ = 0;
    PartyFlow flow_{*this};
};

}  // namespace fizzwick
