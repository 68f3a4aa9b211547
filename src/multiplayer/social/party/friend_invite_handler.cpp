#include "multiplayer/social/party/friend_invite_handler.h"

#include <fmt/ranges.h>

#include "base/crypto.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/lobby/lobby_view.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_view.h"
#include "services/protocol/realtime/chat.h"

namespace fizzwick {
namespace {

using namespace services;

constexpr int kPartySize = 4;

const std::string& OwnId() {
    return Realtime().LocalPlayer().userId;
}

std::string CurrentRoomName() {
    return Realtime().InRoom() ? Realtime().CurrentRoom()->name : "";
}

bool IsCustomMatch() {
    return Events::Instance()->GetGameplayStatus() == GameplayStatus::Custom;
}

void Send(const std::string& userId, MessageType type, const auto& request) {
    PhotonChatManager::Instance()->SendPrivateMessage(userId, type, WriteJson(request));
}

/// Hidden, so that only friends of its players and those whom its host invites come in: the server holds a place for
/// each invitation as it passes on its message, and lets the party back in after a match.
void JoinPartyRoom(const std::string& name, const std::string& leader) {
    Realtime().JoinOrCreateRoom(name, {.maxPlayers = kPartySize,
                                       .visible = false,
                                       .properties = {{RoomKeys::USINGFRIENDFEATURE_KEY, true}},
                                       .leader = leader,
                                       .masterKeys = RoomKeys::MastersOnly()});
}

}  // namespace

void FriendInviteHandler::OnEnable() {
    friendInviteView_ = Get<FriendInviteView>();
    Events& events = *Events::Instance();
    Listen(events.OnJoinedPhotonLobby, &FriendInviteHandler::OnJoinedPhotonLobby);
    Listen(events.OnPhotonDisconnected, &FriendInviteHandler::OnPhotonDisconnected);
    Listen(events.OnMatchGameStarted, [this] { returnFromLobby_ = true; });
    Listen(events.Chat.OnReceivedStartMatchmaking, &FriendInviteHandler::HandleStartMatchmakingRequest);
    Listen(events.OnJoinedPhotonRoom, [this] { invites_.OnJoinedRoom(); });
    Listen(events.OnJoinRoomFailed, [this](services::RoomError) { invites_.OnJoinRoomFailed(); });
    Listen(events.OnPhotonFriendListUpdated, [] { LogInfo("FriendList updated"); });
    Listen(events.OnUserStatusChanged, [this](const std::string& user, int status, bool, const std::string&) {
        LogInfo(" Online status of {} changed to {}", user, status);
        if (status == kStatusOffline) RemovePlayerFromRematchRoomName(user);
    });
}

// Whoever asked for a rematch plays it first, and meets the party after that match.
void FriendInviteHandler::OnJoinedPhotonLobby() {
    if (RoomManager::Instance()->IsRematchPending() || !Realtime().InLobby()) return;
    if (std::exchange(returnFromLobby_, false)) ReturnToParty();
}

// The others see this player go offline, and stop waiting for it.
void FriendInviteHandler::OnPhotonDisconnected() {
    invites_.OnDisconnected();
    SendLeavePartyMessage();
    RematchRoomName.clear();
}

void FriendInviteHandler::StartSendingInvite(const std::string& playfabId) {
    invites_.Send(playfabId);
}

void FriendInviteHandler::SendInviteMessage(const std::string& playfabId) {
    Send(playfabId, MessageType::InviteRequest,
         InviteRequest{
             {OwnId()}, CurrentRoomName(), Realtime().LocalPlayer().nickname, EnumName(Realtime().CurrentRegion())});
}

void FriendInviteHandler::inviteLastPlayed(const std::vector<std::string>& recentlyPlayed) {
    for (size_t i = 0; i < recentlyPlayed.size() && i < friendInviteView_->inviteSlots.size(); ++i) {
        StartSendingInvite(recentlyPlayed[i]);
        friendInviteView_->inviteSlots[i].SetSearching(recentlyPlayed[i]);
    }
}

void FriendInviteHandler::SendCancelledInviteMessage(const std::string& receiverId) {
    if (receiverId.empty()) return;
    Send(receiverId, MessageType::InviteCancelled, CancelInviteRequest{{OwnId()}, CurrentRoomName()});
    RemovePlayerFromRematchRoomName(receiverId);
}

void FriendInviteHandler::HandleInviteRequest(const InviteRequest& request) {
    // The debug invite shares the type and names nobody to answer: it is not the party's.
    if (request.SenderId.empty()) return;
    currentInviteRequest = request;
    friendInviteView_->DisplayInviteRequest();
}

void FriendInviteHandler::DeclineGameInvite() {
    const std::optional<InviteRequest> invite = std::exchange(currentInviteRequest, std::nullopt);
    if (!invite) return LogWarning("[FriendInvite] Can't decline invite. Reason: Invite Request is null.");
    TurnDown(invite->SenderId);
}

void FriendInviteHandler::AcceptGameInvite() {
    const std::optional<InviteRequest> invite = std::exchange(currentInviteRequest, std::nullopt);
    if (!invite) return LogWarning("[FriendInvite] Can't accept invite. Reason: Invite Request is null.");
    invites_.Accept(*invite);
}

bool FriendInviteHandler::InCustomRoom() const {
    return IsCustomMatch();
}

bool FriendInviteHandler::JoinedPartyRoom() const {
    return friendInviteView_->JoinedRoom();
}

void FriendInviteHandler::MakePartyRoom() {
    JoinPartyRoom(NewGuid(), OwnId());
}

void FriendInviteHandler::LeaveParty() {
    friendInviteView_->LeaveParty();
}

bool FriendInviteHandler::IsConnected() const {
    return Realtime().IsConnected();
}

bool FriendInviteHandler::InLobby() const {
    return Realtime().InLobby();
}

bool FriendInviteHandler::InRoom() const {
    return Realtime().InRoom();
}

std::string FriendInviteHandler::RoomName() const {
    return CurrentRoomName();
}

bool FriendInviteHandler::MoveToRegion(const std::string& region) {
    const Region to = ParseEnum<Region>(region).value_or(Region::none);
    if (to == Region::none || to == Realtime().CurrentRegion()) return false;
    regionChange_ = PhotonInitManager::Instance()->ChangeRegion(to);
    return true;
}

void FriendInviteHandler::GoHome() {
    const Region home = Realtime().BestRegion();
    if (Realtime().InLobby() && home != Realtime().CurrentRegion()) PhotonInitManager::Instance()->ChangeRegion(home);
}

bool FriendInviteHandler::LookUpRoom(const std::string& name) {
    lookUp_ = std::make_unique<Lifetime>();
    return Realtime().LookUpRoom(
        name, {lookUp_.get(), [this](const std::optional<RoomListing>& found) { invites_.OnRoomFound(found); }});
}

void FriendInviteHandler::JoinRoom(const std::string& name) {
    RoomManager::Instance()->JoinRoom(name);
}

void FriendInviteHandler::JoinCustomRoom(const std::string& tag) {
    Events::Instance()->FireOnWillJoinCustomRoom(tag);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
    FriendInviteView::OpenLobby();
}

void FriendInviteHandler::TurnDown(const std::string& inviterId) {
    Send(inviterId, MessageType::DeclineInvite, DeclineInviteRequest{{OwnId()}});
}

void FriendInviteHandler::Refuse(InviteRefusal why) {
    const ScriptTerm& reason = why == InviteRefusal::Started ? ScriptTerms::InfoBox::MatchJoinFailed_GameStarted
                                                             : ScriptTerms::InfoBox::MatchJoinFailed_InvalidInvite;
    InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::ErrorText, reason);
}

void FriendInviteHandler::KeepForLater(const InviteRequest& invite) {
    if (!currentInviteRequest) currentInviteRequest = invite;
}

void FriendInviteHandler::DeclineMatchInvite(const DeclineInviteRequest& request) {
    friendInviteView_->CancelInviteRequests(request);
}

void FriendInviteHandler::HandleCanceledInvite(const CancelInviteRequest& request) {
    LogInfo("Handle Cancelled Invite");
    if (currentInviteRequest && currentInviteRequest->SenderId == request.SenderId) {
        LogInfo("[Chat][FriendInvite] Invitation Revoked");
        currentInviteRequest.reset();
        friendInviteView_->HideInviteRequest();
    } else if (!SessionRunner::Default() && CurrentRoomName() == request.CancelledFromRoom &&
               PhotonChatManager::Instance()->Senders().IsMaster(request.SenderId)) {
        OnKicked();
    }
    UpdateVisiblities();
}

void FriendInviteHandler::OnKicked() {
    LogInfo("[Chat][FriendInvite] Kicked, leaving room");
    LeaveRoom();
    if (IsShown(Layer::Lobby)) GetView<LobbyView>(Layer::Lobby)->OnPlayerKicked();
    InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::WarningText,
                                            ScriptLocalization::InfoBox::YouHaveBeenKicked);
}

void FriendInviteHandler::UpdateRemoteLocalPlayers(const std::vector<LocalPlayer>& players) {
    friendInviteView_->GenerateRemoteLocalPlayers(players);
}

void FriendInviteHandler::SendStartMatchmakingMessage() {
    const std::vector<std::string> others = OtherUserIds();
    RematchRoomName = others.empty() ? "" : fmt::format("{}_{}", OwnId(), fmt::join(others, "_"));
    LogInfo("[Rematch] RematchRoomName set to: {}", RematchRoomName);
    Messenger::SendStartMatchmaking(others, RematchRoomName, IsCustomMatch());
}

void FriendInviteHandler::HandleStartMatchmakingRequest(const StartMatchmakingRequest& request) {
    if (!request.RematchRoomName.empty()) RematchRoomName = request.RematchRoomName;
    std::vector<std::string> members = request.ExpectedUsers;
    members.push_back(request.SenderId);
    PhotonChatManager::Instance()->AddFriends(members);
    friendInviteView_->FollowLeader(request);
}

void FriendInviteHandler::RemovePlayerFromRematchRoomName(const std::string& userId) {
    std::vector<std::string> members = SplitRematchRoomToIdList();
    if (userId == OwnId() || std::erase(members, userId) == 0) return;
    LogInfo("[Rematch] RemovePlayerFromRematchRoomName called - userId: {}", userId);
    RematchRoomName = members.size() > 1 ? fmt::format("{}", fmt::join(members, "_")) : "";
    if (SessionRunner::Default() || !IsInPartyRoom() || CurrentRoomName() == RematchRoomName) return;
    ResetFriendInviteView();
    returnFromLobby_ = true;
    RoomManager::Instance()->LeaveRoom();
}

void FriendInviteHandler::SendLeavePartyMessage() const {
    LogInfo("RematchRoomName: {}", RematchRoomName);
    for (const std::string& member : SplitRematchRoomToIdList()) {
        LogInfo("RematchRoomName User: {}", member);
        Send(member, MessageType::PlayerLeftParty, LeavePartyRequest{{OwnId()}});
    }
}

void FriendInviteHandler::ReturnToParty() {
    const std::vector<std::string> members = SplitRematchRoomToIdList();
    if (members.empty()) return;
    RoomManager::Instance()->LeaveRoom();
    JoinPartyRoom(RematchRoomName, members.front());
}

std::vector<std::string> FriendInviteHandler::SplitRematchRoomToIdList() const {
    std::vector<std::string> ids;
    for (const std::string_view piece : Split(RematchRoomName, '_')) {
        if (!piece.empty()) ids.emplace_back(piece);
    }
    return ids;
}

bool FriendInviteHandler::PlayerWillBeMasterClient() const {
    return RematchRoomName.starts_with(OwnId() + "_");
}

void FriendInviteHandler::LeaveRoom() {
    invites_.StopSending();
    friendInviteView_->LeaveRoom();
}

void FriendInviteHandler::ResetFriendInviteView() {
    friendInviteView_->ResetAll();
    friendInviteView_->StandDown();
}

void FriendInviteHandler::UpdateVisiblities() {
    friendInviteView_->SetEnvironmentVisibilities();
}

}  // namespace fizzwick
