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

/// How long the members look for their leader, and the pause between two questions. In seconds.
constexpr float kLeaderPatience = 15;
constexpr float kSearchPause = 0.25f;
/// How long after the leader's leaving its start message may still come. The chat takes one for as long.
constexpr float kLeaderWordPatience = 5;

Color OwnBodyColor() {
    return CharacterDataManager::LoadPlayfabCharacter().GetBaseColorOfBodyPart(BodySlots::Body).color;
}

std::string RoomOf(const std::string& userId) {
    const std::vector<services::FriendLocation>& found = Realtime().Friends();
    const auto user = std::ranges::find(found, userId, &services::FriendLocation::userId);
    return user == found.end() ? "" : user->room;
}

}  // namespace

bool FriendInviteView::IsReady() {
    const RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetFirstPlayer();
    return player && player->Ready;
}

void FriendInviteView::OnPlayButtonClicked() {
    if (!FriendInviteHandler::PlayerIsAlone()) SetPlayerReadyStatus(!IsReady());
}

void FriendInviteView::SetPlayerReadyStatus(bool isReady) {
    LocalRuntimePlayerManager& players = *LocalRuntimePlayerManager::Instance();
    if (RuntimePlayer* own = players.GetFirstPlayer()) {
        own->Ready = isReady;
        players.UpdatePhotonPlayerCustomProperties();
    }
    const bool lit = isReady || FriendInviteHandler::PlayerIsAlone();
    TintPodiums(*localPlayerPodiumPosition_, lit ? OwnBodyColor() : RemotePlayerSlot::kGrey);
    RefreshUI();
}

void FriendInviteView::StandDown() {
    SetPlayerReadyStatus(false);
    TintPodiums(*localPlayerPodiumPosition_, OwnBodyColor());
}

void FriendInviteView::OnPlayerPropertiesChanged(const services::RoomPlayer& player) {
    if (!IsGathering()) return;
    UpdateRemotePlayerSlot(player, false);
    const std::vector<PlayerProperty> entries = RoomManager::Instance()->GetAllPlayerProperties();
    allPlayersReady_ = !FriendInviteHandler::PlayerIsAlone() && std::ranges::all_of(entries, &PlayerProperty::Ready);
    if (!allPlayersReady_) {
        countdown_.Stop();
        if (Realtime().IsMaster()) ResetTimer();
    } else if (!countdown_.IsRunning()) {
        startedMatchmaking_ = true;
        countdown_ = StartRoutine(Countdown());
    }
    SetPlayerVisibilities();
    RefreshUI();
    LogInfo("[FriendInvite] player properties changed");
}

void FriendInviteView::ResetTimer() {
    const int fromTitleData = PlayFabManager::Instance()->Data.Config.PlayerReadyTime;
    timer_ = fromTitleData != 0 ? fromTitleData : Config::Instance()->PlayerReadyTime;
    RoomProperties::SetRoomProperty(RoomManager::ROOMTIMER_KEY, timer_);
}

// Everybody counts, but only the master acts.
Routine FriendInviteView::Countdown() {
    while (timer_ > 0) {
        co_await Seconds(1);
        --timer_;
        UpdateSubline();
    }
    if (Realtime().IsMaster()) StartMatchmakingWithFriends();
}

void FriendInviteView::StartMatchmakingWithFriends() {
    startedMatchmaking_ = wasMasterClient_ = true;
    Events& events = *Events::Instance();
    if (events.GetGameplayStatus() != GameplayStatus::Custom) events.FireOnExpectedUsersSet(OtherUserIds());
    FriendInviteHandler::Instance()->SendStartMatchmakingMessage();
    RoomProperties::SetRoomProperty(RoomManager::ROOMMASTER_KEY, Realtime().LocalPlayer().nickname);
    RoomManager::Instance()->LeaveRoom();
}

void FriendInviteView::OnJoinedPhotonLobby() {
    joinedRoom_ = false;
    Events::Instance()->FireOnLeftSetupRoom();
    if (std::exchange(wasMasterClient_, false)) {
        JoinLeader({}, Events::Instance()->GetGameplayStatus() == GameplayStatus::Custom);
    }
    RefreshUI();
}

void FriendInviteView::FollowLeader(const StartMatchmakingRequest& request) {
    const std::string partyRoom = Realtime().CurrentRoom()->name;
    startedMatchmaking_ = true;
    countdown_.Stop();
    RoomManager::Instance()->LeaveRoom();
    findLeader_.Stop();
    findLeader_ = StartRoutine(FindLeader(request, partyRoom));
}

Routine FriendInviteView::FindLeader(StartMatchmakingRequest request, std::string partyRoom) {
    FriendInviteHandler& party = *FriendInviteHandler::Instance();
    const Lifetime searching;
    bool answered = false;
    Events::Instance()->OnPhotonFriendListUpdated.Subscribe(&searching, [&answered] { answered = true; });

    const double giveUpAt = Time::Now() + kLeaderPatience;
    const auto leaderIsInParty = [&] { return party.RematchRoomName.starts_with(request.SenderId); };
    co_await Until([] { return Realtime().InLobby(); });
    while (Time::Now() < giveUpAt && leaderIsInParty()) {
        answered = false;
        if (Realtime().FindFriends({request.SenderId})) co_await Until([&answered] { return answered; });
        // The leader may not have left the party's room yet, or have turned back.
        const std::string room = RoomOf(request.SenderId);
        if (!room.empty() && room != partyRoom && room != party.RematchRoomName) {
            co_return JoinLeader(room, request.IsCustomMatch);
        }
        if (room != partyRoom && !room.empty()) break;
        co_await Seconds(kSearchPause);
    }
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::JoinRoomFailed);
    party.ResetFriendInviteView();
    party.ReturnToParty();
}

// A leader who left once all were ready is on its way to the match, and its start message follows. One that dropped out
// sends none, and the others go on without it.
Routine FriendInviteView::AwaitWordFromLeader(std::string leaderId) {
    co_await Seconds(kLeaderWordPatience);
    if (!IsGathering()) co_return;
    LogInfo("[FriendInvite] The leader left without starting the match");
    if (InviteSlot* slot = FindSlotByPlayerId(leaderId)) slot->Reset();
    startedMatchmaking_ = false;
    if (FriendInviteHandler::PlayerIsAlone() && FriendInviteHandler::Instance()->RematchRoomName.empty()) {
        co_return LeaveRoom();
    }
    SetEnvironmentVisibilities();
}

// Without a room, this is the leader. A custom room takes the party's place.
void FriendInviteView::JoinLeader(const std::string& room, bool isCustomMatch) {
    if (!room.empty()) Events::Instance()->FireOnWillJoinFriendsRoom(room);
    if (isCustomMatch) {
        Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
        FriendInviteHandler::Instance()->RematchRoomName.clear();
        ResetAll();
    }
    OpenLobby();
}

// The friend list may be open, over the main menu.
void FriendInviteView::OpenLobby() {
    if (IsShown(Layer::FriendList)) HideLayer(Layer::FriendList, 0);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Lobby, 0);
}

}  // namespace fizzwick
