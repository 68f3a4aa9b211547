/*
 * Carries a party through its life by private chat messages and a hidden room. An invite goes out
 * once the sender is in a room; accepting it starts a routine that changes region if need be,
 * looks the room up and joins it. Once matchmaking has begun, RematchRoomName holds the party
 * together: it lists the members, names the room they return to from the lobby, and shrinks as
 * players leave. currentInviteRequest, joiningFor_ and movedForInvite_ track how far an incoming
 * invite has got.
 */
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

std::string RoomName() {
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

void RefuseInvite(const ScriptTerm& reason) {
    InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::ErrorText, reason);
}

void JoinCustomRoom(const std::string& tag) {
    Events::Instance()->FireOnWillJoinCustomRoom(tag);
    Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
    FriendInviteView::OpenLobby();
}

}  // namespace

void FriendInviteHandler::OnEnable() {
    friendInviteView_ = Get<FriendInviteView>();
    Events& events = *Events::Instance();
    Listen(events.OnJoinedPhotonLobby, &FriendInviteHandler::OnJoinedPhotonLobby);
    Listen(events.OnPhotonDisconnected, &FriendInviteHandler::OnPhotonDisconnected);
    Listen(events.OnMatchGameStarted, [this] { returnFromLobby_ = true; });
    Listen(events.Chat.OnReceivedStartMatchmaking, &FriendInviteHandler::HandleStartMatchmakingRequest);
    Listen(events.OnJoinedPhotonRoom, [this] {
        // Arriving settles the invite: a later failed join must not be answered as a refusal of
        // it, nor send the player back to the best region.
        joiningFor_.clear();
        movedForInvite_ = false;
    });
    Listen(events.OnJoinRoomFailed, [this](services::RoomError) {
        // Empty when the failed join did not come from an invite. The exchange clears it first, so
        // one failure sends one refusal.
        if (!joiningFor_.empty()) NothingCameOf(std::exchange(joiningFor_, {}));
    });
    Listen(events.OnPhotonFriendListUpdated, [] { LogInfo("FriendList updated"); });
    Listen(events.OnUserStatusChanged, [this](const std::string& user, int status, bool, const std::string&) {
        LogInfo(" Online status of {} changed to {}", user, status);
        if (status == kStatusOffline) RemovePlayerFromRematchRoomName(user);
    });
}

// Whoever asked for a rematch plays it first, and meets the party after that match.
void FriendInviteHandler::OnJoinedPhotonLobby() {
    // Both tests leave returnFromLobby_ set, which puts the return off until a later arrival
    // instead of dropping it.
    if (RoomManager::Instance()->IsRematchPending() || !Realtime().InLobby()) return;
    if (std::exchange(returnFromLobby_, false)) ReturnToParty();
}

// The others see this player go offline, and stop waiting for it.
void FriendInviteHandler::OnPhotonDisconnected() {
    pendingSend_.Stop();
    joiningFor_.clear();
    // Must come before the name is cleared, because the name supplies the receivers.
    SendLeavePartyMessage();
    RematchRoomName.clear();
}

void FriendInviteHandler::StartSendingInvite(const std::string& playfabId) {
    if (Realtime().InRoom() && IsCustomMatch()) return SendInviteMessage(playfabId);
    if (!friendInviteView_->JoinedRoom()) JoinPartyRoom(NewGuid(), OwnId());
    pendingSend_.Stop();
    pendingSend_ = StartRoutine(SendInviteOnceInRoom(playfabId));
}

Routine FriendInviteHandler::SendInviteOnceInRoom(std::string playfabId) {
    co_await Until([this] { return friendInviteView_->JoinedRoom(); });
    SendInviteMessage(playfabId);
}

void FriendInviteHandler::SendInviteMessage(const std::string& playfabId) {
    Send(playfabId, MessageType::InviteRequest,
         InviteRequest{{OwnId()}, RoomName(), Realtime().LocalPlayer().nickname, EnumName(Realtime().CurrentRegion())});
}

void FriendInviteHandler::inviteLastPlayed(const std::vector<std::string>& recentlyPlayed) {
    for (size_t i = 0; i < recentlyPlayed.size() && i < friendInviteView_->inviteSlots.size(); ++i) {
        StartSendingInvite(recentlyPlayed[i]);
        friendInviteView_->inviteSlots[i].SetSearching(recentlyPlayed[i]);
    }
}

void FriendInviteHandler::SendCancelledInviteMessage(const std::string& receiverId) {
    if (receiverId.empty()) return;
    // Goes out before the id is dropped, as dropping it may leave this room. The receiver compares
    // the room named here with its own to recognise a kick.
    Send(receiverId, MessageType::InviteCancelled, CancelInviteRequest{{OwnId()}, RoomName()});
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

void FriendInviteHandler::TurnDown(const std::string& inviterId) {
    Send(inviterId, MessageType::DeclineInvite, DeclineInviteRequest{{OwnId()}});
}

// The inviter hears of it, or its slot would search for this player for ever; and whoever changed region for the
// invite goes home again.
void FriendInviteHandler::NothingCameOf(const std::string& inviterId) {
    TurnDown(inviterId);
    ReturnHome();
}

void FriendInviteHandler::ReturnHome() {
    const Region home = Realtime().BestRegion();
    // The flag comes first, so it is cleared even when the player is not in the lobby or is
    // already home.
    if (std::exchange(movedForInvite_, false) && Realtime().InLobby() && home != Realtime().CurrentRegion()) {
        PhotonInitManager::Instance()->ChangeRegion(home);
    }
}

void FriendInviteHandler::AcceptGameInvite() {
    const std::optional<InviteRequest> invite = std::exchange(currentInviteRequest, std::nullopt);
    if (!invite) return LogWarning("[FriendInvite] Can't accept invite. Reason: Invite Request is null.");
    accepting_.Stop();
    joiningFor_.clear();
    accepting_ = StartRoutine(Accept(*invite));
}

Routine FriendInviteHandler::Accept(InviteRequest invite) {
    // A region name that does not parse counts as none, and the player then stays in the current
    // region.
    const Region region = ParseEnum<Region>(invite.ServerRegion).value_or(Region::none);
    const bool moves = region != Region::none && region != Realtime().CurrentRegion();
    movedForInvite_ = moves;
    if (moves) {
        LogInfo("[FriendInvite] Invite comes from another region. Switching now to {}", invite.ServerRegion);
        // The look-up below must run in the inviter's region, so it waits for the move to finish.
        co_await PhotonInitManager::Instance()->ChangeRegion(region).Finished();
    }

    // Outlives this routine only together with `answer`, which ends the callback.
    const Lifetime asking;
    // Two levels, because there are two ways to be empty: an empty outer value means no reply yet,
    // an empty inner one a reply that no such room was found.
    std::optional<std::optional<RoomListing>> answer;
    const bool asked = Realtime().LookUpRoom(
        invite.RoomName, {&asking, [&answer](const std::optional<RoomListing>& found) { answer.emplace(found); }});
    // No reply follows a request that was not made, so waiting for one would not end. The unset
    // answer later counts as no room.
    if (asked) co_await Until([&answer] { return answer.has_value(); });
    // Comes before the answer is read, so that a lost connection is not shown as an invalid
    // invite.
    if (!Realtime().IsConnected()) co_return;

    const std::optional<RoomListing> room = answer.value_or(std::nullopt);
    if (!room) {
        RefuseInvite(ScriptTerms::InfoBox::MatchJoinFailed_InvalidInvite);
        NothingCameOf(invite.SenderId);
        co_return;
    }
    if (room->properties.Contains(RoomKeys::STARTGAME_KEY)) {
        // The party plays its match, and the invite may be taken up once it is back. A newer invite comes first.
        RefuseInvite(ScriptTerms::InfoBox::MatchJoinFailed_GameStarted);
        if (!currentInviteRequest) currentInviteRequest = std::move(invite);
        // Goes home without turning the invite down, since it can still be accepted later.
        ReturnHome();
        co_return;
    }
    if (room->name != RoomName()) co_await JoinInvitedRoom(*room, invite.SenderId);
}

Routine FriendInviteHandler::JoinInvitedRoom(RoomListing room, std::string inviterId) {
    if (Realtime().InRoom()) friendInviteView_->LeaveParty();
    // Leaving takes time, and joining starts from the lobby. The second test ends the wait if the
    // connection drops.
    co_await Until([] { return Realtime().InLobby() || !Realtime().IsConnected(); });
    if (!Realtime().InLobby()) co_return;
    const std::optional<std::string> tag = room.properties.Get<std::string>(RoomKeys::ROOMTAG_KEY);
    if (!room.properties.Contains(RoomKeys::CUSTOM_KEY)) {
        // Set before the join begins, so that a failure finds whom to answer.
        joiningFor_ = inviterId;
        RoomManager::Instance()->JoinRoom(room.name);
    } else if (tag) {
        JoinCustomRoom(*tag);
    } else {
        RefuseInvite(ScriptTerms::InfoBox::MatchJoinFailed_InvalidInvite);
        NothingCameOf(inviterId);
    }
}

void FriendInviteHandler::DeclineMatchInvite(const DeclineInviteRequest& request) {
    friendInviteView_->CancelInviteRequests(request);
}

void FriendInviteHandler::HandleCanceledInvite(const CancelInviteRequest& request) {
    LogInfo("Handle Cancelled Invite");
    // One message has two meanings. From the sender of the waiting invite it takes that invite
    // back; from the master of the room this player is in, outside a match, it is a kick.
    if (currentInviteRequest && currentInviteRequest->SenderId == request.SenderId) {
        LogInfo("[Chat][FriendInvite] Invitation Revoked");
        currentInviteRequest.reset();
        friendInviteView_->HideInviteRequest();
    } else if (!SessionRunner::Default() && RoomName() == request.CancelledFromRoom &&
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
    // The local id comes first and so marks the leader: id 7 with others 3 and 9 gives 7_3_9,
    // while a player alone gets an empty name.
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
    // The order is kept, so the remaining members arrive at the same new name. Dropping 9 from
    // 7_3_9 gives 7_3; dropping 3 as well would leave one id, which is no party, so the name
    // becomes empty.
    RematchRoomName = members.size() > 1 ? fmt::format("{}", fmt::join(members, "_")) : "";
    // During a match or outside the party room the new name is enough; it takes effect on the next
    // return.
    if (SessionRunner::Default() || !IsInPartyRoom() || RoomName() == RematchRoomName) return;
    ResetFriendInviteView();
    returnFromLobby_ = true;
    // Leaves through RoomManager, as this class's own LeaveRoom would also give up the party and
    // clear the name. The flag set above then leads from the lobby to the renamed room, or nowhere
    // if the name is empty.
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
    // Each member passes the first id in the shared name, so they agree on the leader whoever gets
    // there first.
    JoinPartyRoom(RematchRoomName, members.front());
}

std::vector<std::string> FriendInviteHandler::SplitRematchRoomToIdList() const {
    std::vector<std::string> ids;
    for (const std::string_view piece : Split(RematchRoomName, '_')) {
        // Skips empty pieces, so that an empty name yields no members. Ids must not contain an
        // underscore, which would split them in two.
        if (!piece.empty()) ids.emplace_back(piece);
    }
    return ids;
}

bool FriendInviteHandler::PlayerWillBeMasterClient() const {
    // The trailing underscore demands a whole id with somebody after it: for player 12, 12_4
    // counts, but 123_4 and a bare 12 do not.
    return RematchRoomName.starts_with(OwnId() + "_");
}

void FriendInviteHandler::LeaveRoom() {
    // Otherwise the waiting routine would send its invite from the next party room joined.
    pendingSend_.Stop();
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
