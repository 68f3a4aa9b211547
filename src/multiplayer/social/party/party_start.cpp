// FriendInviteView from the first Ready to the lobby.

#include "backend/play_fab_manager.h"
#include "backend/records/character.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/room_properties.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/lobby/remote_player_slot.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "multiplayer/social/party/friend_invite_view.h"
#include "progression/robot/podium.h"

namespace fizzwick {
namespace {

// Taken from the account's saved character, not from what the podium shows at the moment.
Color OwnBodyColor() {
    return CharacterDataManager::LoadPlayfabCharacter().GetBaseColorOfBodyPart(BodySlots::Body).color;
}

}  // namespace

bool FriendInviteView::IsReady() {
    // Before there is a first local player, the answer is no.
    const RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetFirstPlayer();
    return player && player->Ready;
}

void FriendInviteView::OnPlayButtonClicked() {
    // In a party the button switches readiness on and off. Alone there is nobody to be ready for,
    // and this does nothing.
    if (!FriendInviteHandler::PlayerIsAlone()) SetPlayerReadyStatus(!IsReady());
}

void FriendInviteView::SetPlayerReadyStatus(bool isReady) {
    LocalRuntimePlayerManager& players = *LocalRuntimePlayerManager::Instance();
    if (RuntimePlayer* own = players.GetFirstPlayer()) {
        // Set before the properties go out, so that the other members learn the new state.
        own->Ready = isReady;
        players.UpdatePhotonPlayerCustomProperties();
    }
    // Grey tells the others in a party that this player isn't ready. Somebody alone is lit in any
    // case.
    const bool lit = isReady || FriendInviteHandler::PlayerIsAlone();
    TintPodiums(*localPlayerPodiumPosition_, lit ? OwnBodyColor() : RemotePlayerSlot::kGrey);
    RefreshUI();
}

void FriendInviteView::StandDown() {
    SetPlayerReadyStatus(false);
    // The call above leaves the podium grey while others are in the party, so the colour is put
    // back after it.
    TintPodiums(*localPlayerPodiumPosition_, OwnBodyColor());
}

void FriendInviteView::OnPlayerPropertiesChanged(const services::RoomPlayer& player) {
    if (!IsGathering()) return;
    // False, because a change of properties must not hand a podium to somebody who has none.
    UpdateRemotePlayerSlot(player, false);
    // Before the redrawing, since SetPlayerVisibilities reads AllReady from the flow to decide who
    // gets invite and cancel buttons.
    flow_.OnReadinessChanged();
    SetPlayerVisibilities();
    RefreshUI();
    LogInfo("[FriendInvite] player properties changed");
}

void FriendInviteView::OnJoinedPhotonLobby() {
    // The flow goes first, so that the refresh draws the state it has moved to.
    flow_.OnJoinedLobby();
    RefreshUI();
}

void FriendInviteView::FollowLeader(const StartMatchmakingRequest& request) {
    // The sender of the message is the leader, and its id is what the flow searches for.
    flow_.FollowLeader(request.SenderId, request.IsCustomMatch);
}

double FriendInviteView::Now() const {
    return Time::Now();
}

bool FriendInviteView::IsAlone() const {
    return FriendInviteHandler::PlayerIsAlone();
}

bool FriendInviteView::IsMaster() const {
    return Realtime().IsMaster();
}

bool FriendInviteView::InLobby() const {
    return Realtime().InLobby();
}

std::string FriendInviteView::RoomName() const {
    // The current room is read only while in one; otherwise the name is empty, as PartyFlow
    // expects.
    return Realtime().InRoom() ? Realtime().CurrentRoom()->name : "";
}

std::string FriendInviteView::MeetingPlace() const {
    return FriendInviteHandler::Instance()->RematchRoomName;
}

std::optional<std::string> FriendInviteView::LeaderNickname() const {
    // Empty until a master has written its nickname there in StartMatchmaking.
    return RoomProperties::TryGetRoomProperty<std::string>(RoomManager::ROOMMASTER_KEY);
}

bool FriendInviteView::IsCustomMatch() const {
    return Events::Instance()->GetGameplayStatus() == GameplayStatus::Custom;
}

int FriendInviteView::ReadyTime() const {
    const int fromTitleData = PlayFabManager::Instance()->Data.Config.PlayerReadyTime;
    // A time of 0 in the title data counts as not set. With 0 there and 10 in the local config,
    // the countdown takes 10 seconds; with 5 there, it takes 5.
    return fromTitleData != 0 ? fromTitleData : Config::Instance()->PlayerReadyTime;
}

void FriendInviteView::PublishTimer(int seconds) {
    RoomProperties::SetRoomProperty(RoomManager::ROOMTIMER_KEY, seconds);
}

int FriendInviteView::RoomTimer() const {
    return RoomManager::Instance()->GetCurrentRoomTimer();
}

bool FriendInviteView::EverybodyReady() const {
    // True for an empty list too, so it says that nobody is unready, not that somebody is there.
    return std::ranges::all_of(RoomManager::Instance()->GetAllPlayerProperties(), &PlayerProperty::Ready);
}

void FriendInviteView::LeavePartyRoom() {
    RoomManager::Instance()->LeaveRoom();
}

void FriendInviteView::StartMatchmaking() {
    Events& events = *Events::Instance();
    // Matchmaking is told which members to expect along with this player. A custom match goes
    // without that.
    if (events.GetGameplayStatus() != GameplayStatus::Custom) events.FireOnExpectedUsersSet(OtherUserIds());
    FriendInviteHandler::Instance()->SendStartMatchmakingMessage();
    // Has to be written before leaving, because it is a property of the very room that is left in
    // the next line. The members read it through LeaderNickname.
    RoomProperties::SetRoomProperty(RoomManager::ROOMMASTER_KEY, Realtime().LocalPlayer().nickname);
    RoomManager::Instance()->LeaveRoom();
}

bool FriendInviteView::AskWhereIs(const std::string& userId) {
    // Only starts the question. The answer is read through RoomOf once the friend list has been
    // updated.
    return Realtime().FindFriends({userId});
}

std::string FriendInviteView::RoomOf(const std::string& userId) const {
    const std::vector<services::FriendLocation>& found = Realtime().Friends();
    const auto user = std::ranges::find(found, userId, &services::FriendLocation::userId);
    // Empty both for a user missing from the last answer and for one who is in no room, so the
    // caller can't tell these apart and has to ask again.
    return user == found.end() ? "" : user->room;
}

// Without a room, this is the leader. A custom room takes the party's place.
void FriendInviteView::JoinLeader(const std::string& room, bool isCustomMatch) {
    // Announced before the lobby opens, so that its listeners know the room by then.
    if (!room.empty()) Events::Instance()->FireOnWillJoinFriendsRoom(room);
    if (isCustomMatch) {
        Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
        // Forgets where to meet again, so the party isn't gathered anew after a custom match.
        FriendInviteHandler::Instance()->RematchRoomName.clear();
        ResetAll();
    }
    OpenLobby();
}

void FriendInviteView::GiveUpOnLeader() {
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::JoinRoomFailed);
    FriendInviteHandler& party = *FriendInviteHandler::Instance();
    // The view is emptied before the return, so that the podiums fill from the room anew.
    party.ResetFriendInviteView();
    party.ReturnToParty();
}

void FriendInviteView::AnnounceLeftSetupRoom() {
    Events::Instance()->FireOnLeftSetupRoom();
}

void FriendInviteView::GoOnWithoutLeader(const std::string& leaderId) {
    LogInfo("[FriendInvite] The leader left without starting the match");
    // The leader's podium is freed first. It may have none, and then nothing is reset.
    if (InviteSlot* slot = FindSlotByPlayerId(leaderId)) slot->Reset();
    // Whoever is left alone with no room to meet in again leaves this one. In all other cases the
    // remaining members stay, and the view is redrawn for them.
    if (FriendInviteHandler::PlayerIsAlone() && FriendInviteHandler::Instance()->RematchRoomName.empty()) {
        return LeaveRoom();
    }
    SetEnvironmentVisibilities();
}

// The friend list may be open, over the main menu.
void FriendInviteView::OpenLobby() {
    // Hidden only if shown, and before the main layer beneath it.
    if (IsShown(Layer::FriendList)) HideLayer(Layer::FriendList, 0);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Lobby, 0);
}

}  // namespace fizzwick
