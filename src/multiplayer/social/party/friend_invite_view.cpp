/*
 * Shows a party gathering on the main layer and turns room events into slots, ready marks and a
 * countdown. The event handlers change flags such as joinedRoom_ and allPlayersReady_, and
 * RefreshUI derives the buttons and texts from them, so it has to run after such a change. The
 * master keeps the timer and the setup, which the other members read from the room. Leaving and
 * resetting share RematchRoomName with the handler, so their order matters.
 */
#include "multiplayer/social/party/friend_invite_view.h"

#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/game_mode_terms.h"
#include "framework/localization/script_localization.h"
#include "framework/net/room_properties.h"
#include "match/session/session_runner.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "multiplayer/social/party/play_selection_button.h"

namespace fizzwick {
namespace {

namespace Shared = ScriptLocalization::Shared;
using services::RoomPlayer;

FriendInviteHandler& Handler() {
    return *FriendInviteHandler::Instance();
}

// The leader is the first id in the rematch name. Does nothing without a name, while the leader is
// absent, or once it is master.
void MakeLeaderMaster() {
    const std::vector<std::string> members = Handler().SplitRematchRoomToIdList();
    const RoomPlayer* leader = members.empty() ? nullptr : Realtime().CurrentRoom()->FindUser(members.front());
    if (!leader || leader->isMaster) return;
    LogInfo("[Rematch]  setting master client: {}", leader->nickname);
    Realtime().SetMaster(*leader);
}

}  // namespace

void FriendInviteView::Describe(Fields& fields) {
    fields.Needs<FriendInviteHandler>();
    fields.Required("friendInviteScreen", friendInviteScreen_);
    fields.Required("friendNameInputField", friendNameInputField_);
    fields.Required("sendInviteButton", sendInviteButton_);
    fields.Required("playButton", playButton_);
    fields.Required("localPlayerCheckmark", localPlayerCheckmark_);
    fields.Required("localPlayerPodiumPosition", localPlayerPodiumPosition_);
    fields.Required("leaveRoomButton", leaveRoomButton_);
    fields.Required("environment", environment);
    fields.Required("fullStageView", fullStageView);
    fields.Required("lootBoxEnvironment", lootBoxEnvironment_);
    fields.Required("lootBoxButton", lootBoxButton_);
    fields.Required("layer", layer);
    fields.Required("inviteSlots", inviteSlots);
    fields.Required("modeButtonSubline", modeButtonSubline_);
    fields.Required("buttonsToDeactivate", buttonsToDeactivate_);
    fields.Required("modeButton", modeButton_);
    fields.Action("InviteByName", &FriendInviteView::OnInviteSlotButtonClicked);
}

void FriendInviteView::OnEnable() {
    Listen(leaveRoomButton_->onClick, [] { Handler().LeaveRoom(); });
    Listen(playButton_->OnButtonClicked, &FriendInviteView::OnPlayButtonClicked);

    Events& events = *Events::Instance();
    Listen(events.OnLayerChange, &FriendInviteView::OnLayerChanged);
    Listen(events.OnJoinedPhotonLobby, &FriendInviteView::OnJoinedPhotonLobby);
    Listen(events.OnJoinedPhotonRoom, &FriendInviteView::OnJoinedPhotonRoom);
    Listen(events.OnPhotonPlayerConnectionStatusChanged, &FriendInviteView::OnPhotonPlayerConnectionChanged);
    Listen(events.OnPlayerPropertiesChanged,
           [this](const RoomPlayer& player, const services::PropertyChanges&) { OnPlayerPropertiesChanged(player); });
    Listen(events.OnCustomRoomPropertiesChanged, &FriendInviteView::OnCustomRoomPropertiesChanged);
    Listen(events.OnSwitchedMasterClient, &FriendInviteView::OnSwitchedMasterClient);
    Listen(events.OnRoomLeft, &FriendInviteView::OnRoomLeft);
    Listen(events.OnPhotonDisconnected, &FriendInviteView::OnPhotonDisconnected);
    Listen(events.OnMatchGameStarted, [this] {
        if (Realtime().InRoom()) ResetAll();
    });
    Listen(events.OnMatchGameDestroyed, &FriendInviteView::StandDown);
    ListenToInvitations();

    std::vector<RemotePlayerSlot>& podiums = BotsSlotManager::Instance()->RemotePlayerSlots;
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        // Slots and podiums pair up by index. There must be at least as many podiums as slots, as
        // at() throws beyond the end.
        inviteSlots[i].Init(podiums.at(i));
        Listen(inviteSlots[i].CancelButton->onClick, [this, i] { OnCancelSlotButtonClicked(i); });
    }
}

void FriendInviteView::OnLayerChanged(Layer changed, UIAction action) {
    if (changed != Layer::Main) return;
    // Set before FollowHostSetup, which returns at once while this is false.
    layerActive_ = action == UIAction::Show;
    if (!layerActive_) return;
    RebuildInviteSlotBots();
    SetPlayerVisibilities();
    FollowHostSetup();
    RefreshUI();
    if (!displayedFriendInvite_) DisplayInviteRequest();
}

bool FriendInviteView::IsGathering() {
    return FriendInviteHandler::IsInPartyRoom() && !SessionRunner::Default();
}

// After a match, whoever comes first is the master until the leader is back.
bool FriendInviteView::IsHost() {
    if (!FriendInviteHandler::IsInPartyRoom()) return true;
    // With the name 7_3_9, player 3 can be master for a while and still not be host; player 7 is
    // host once it is master. Before the first match the name is empty and being master is enough.
    return Realtime().IsMaster() && (Handler().RematchRoomName.empty() || Handler().PlayerWillBeMasterClient());
}

void FriendInviteView::OnJoinedPhotonRoom() {
    if (!IsGathering()) return;
    // Somebody left the party while this player was on the way.
    const std::string& meetingPlace = Handler().RematchRoomName;
    // Runs before anything is set up here, so the wrong room leaves no slots or ready marks
    // behind.
    if (!meetingPlace.empty() && meetingPlace != Realtime().CurrentRoom()->name) return Handler().ReturnToParty();

    joinedRoom_ = true;
    MakeLeaderMaster();
    FollowHostSetup();
    if (Realtime().IsMaster()) {
        ResetTimer();
        RoomManager::Instance()->CloseRoom();
    } else {
        timer_ = RoomManager::Instance()->GetCurrentRoomTimer();
    }
    for (const RoomPlayer& player : Realtime().CurrentRoom()->Others()) UpdateRemotePlayerSlot(player, true);
    SetPlayerReadyStatus(false);
    SetPlayerVisibilities();
    Events::Instance()->FireOnJoinedSetupRoom();
    LogInfo("[FriendInvite] OnJoinedPhotonRoom called");
}

void FriendInviteView::OnPhotonPlayerConnectionChanged(const RoomPlayer& player, bool connected) {
    if (!IsGathering()) return;
    const auto master = RoomProperties::TryGetRoomProperty<std::string>(RoomManager::ROOMMASTER_KEY);
    LogInfo("master nickname: {}", master.value_or(""));
    LogInfo("player {}: {}", connected ? "joined" : "left", player.nickname);
    // Worked out before allPlayersReady_ is cleared below. If the master named in the room's
    // properties goes while everybody is ready, it is taken to be going ahead to the match, not
    // leaving the party.
    const bool leadsTheWay = !connected && allPlayersReady_ && master == player.nickname;
    // An arrival calls off the countdown just as a departure does, and the local player must get
    // ready again.
    countdown_.Stop();
    allPlayersReady_ = false;
    SetPlayerReadyStatus(false);
    LogInfo("player master {}, {}", player.isMaster, connected);
    // Alone with no rematch name, there is nobody to wait for. With a name the player stays, since
    // the others may still come back from the match.
    if (FriendInviteHandler::PlayerIsAlone() && !startedMatchmaking_ && Handler().RematchRoomName.empty()) {
        return LeaveRoom();
    }

    if (connected) {
        UpdateRemotePlayerSlot(player, true);
        if (Realtime().IsMaster()) ResetTimer();
        PhotonChatManager::Instance()->AddFriends({player.userId});
    } else if (InviteSlot* slot = FindSlotByPlayerId(player.userId)) {
        slot->SetCheckmarkState(false);
        if (!leadsTheWay) {
            LogInfo("reset / update player slot");
            slot->Reset();
        }
        if (leadsTheWay) awaitLeader_ = StartRoutine(AwaitWordFromLeader(player.userId));
    }
    SetEnvironmentVisibilities();
}

void FriendInviteView::OnCustomRoomPropertiesChanged(const services::PropertyChanges& changed) {
    if (!FriendInviteHandler::IsInPartyRoom()) return;
    if (!Realtime().IsMaster() && changed.contains(RoomManager::ROOMTIMER_KEY)) {
        timer_ = RoomManager::Instance()->GetCurrentRoomTimer();
    }
    if (changed.contains(RoomManager::RUNTIMECONFIG_KEY)) FollowHostSetup();
    LogInfo("[Friend Invite] Updated Room properties");
    RefreshUI();
}

// Not behind the last match's screens, which still go by that match's mode.
void FriendInviteView::FollowHostSetup() {
    if (!layerActive_ || !FriendInviteHandler::IsInPartyRoom()) return;
    // The master's setup is the one to follow, so the master skips the adoption. A member whose
    // adoption fails stops here.
    if (!Realtime().IsMaster() && !RoomManager::Instance()->AdoptRoomSetup()) return;
    Config& config = *Config::Instance();
    const GameMode mode = config.CurrentGameMode().value_or(config.DefaultGameMode);
    if (GameModeTerm(mode).empty()) return LogWarning("[ButtonBig] Unhandled GameMode: {}", EnumName(mode));
    modeButtonSubline_->SetTerm(GameModeTerm(mode));
    config.SetStatusFromGameMode();
}

void FriendInviteView::OnSwitchedMasterClient() {
    if (!IsGathering()) return;
    const services::Room* room = Realtime().CurrentRoom();
    const services::RoomPlayer* master = room ? room->Master() : nullptr;
    LogInfo("master nickname: {}", master ? master->nickname : "");
    FollowHostSetup();
    SetPlayerVisibilities();
    RefreshUI();
}

void FriendInviteView::OnRoomLeft() {
    // Going on to matchmaking also leaves the party room, and the slots should then go on showing
    // the party.
    if (!startedMatchmaking_) ResetInviteSlots();
    RefreshUI();
}

void FriendInviteView::OnPhotonDisconnected() {
    Handler().ResetFriendInviteView();
    Events::Instance()->FireOnLeftSetupRoom();
}

// For giving up the party altogether. The handler calls LeaveParty instead when it takes up an
// invite, since going home would undo the move to the inviter's region.
void FriendInviteView::LeaveRoom() {
    LeaveParty();
    const services::Region home = Realtime().BestRegion();
    if (Realtime().IsConnected() && home != Realtime().CurrentRegion())
        PhotonInitManager::Instance()->ChangeRegion(home);
}

void FriendInviteView::LeaveParty() {
    // The message takes its receivers from the name, so it goes first. The name must be gone
    // before the reset, or RefreshUI would still offer the leave button and the lobby could lead
    // back to the party.
    Handler().SendLeavePartyMessage();
    Handler().RematchRoomName.clear();
    RoomManager::Instance()->LeaveRoom();
    Events::Instance()->FireOnLeftSetupRoom();
    Handler().ResetFriendInviteView();
    SetEnvironmentVisibilities();
}

void FriendInviteView::ResetAll() {
    ResetInviteSlots();
    allPlayersReady_ = joinedRoom_ = startedMatchmaking_ = wasMasterClient_ = false;
    // An invite on display outlives the reset, so the player can still answer it.
    if (!displayedFriendInvite_) Handler().currentInviteRequest.reset();
    countdown_.Stop();
    findLeader_.Stop();
    awaitLeader_.Stop();
    RefreshUI();
}

void FriendInviteView::RefreshUI() {
    const bool ready = IsReady() && joinedRoom_;
    localPlayerCheckmark_->SetActive(ready);
    LockMenu(ready);
    // The name alone counts too, so the button stays while the player is between rooms. Once
    // everybody is ready it goes away.
    const bool inParty = FriendInviteHandler::IsInPartyRoom() || !Handler().RematchRoomName.empty();
    leaveRoomButton_->SetActive(inParty && !allPlayersReady_);
    UpdateHeadline();
    UpdateSubline();
    // Comes after LockMenu, whose unlocking may switch the same button back on.
    UpdateModeButton();
}

void FriendInviteView::LockMenu(bool locked) {
    // Acts on a change only, so repeated refreshes do not overwrite what other code set on these
    // buttons.
    if (std::exchange(menuLocked_, locked) == locked) return;
    for (const Ref<Node>& group : buttonsToDeactivate_) {
        for (const Ref<Button>& button : group->FindAllInChildren<Button>(Among::All)) button->SetInteractable(!locked);
    }
}

void FriendInviteView::UpdateHeadline() {
    // After a match the party is complete once as many are in the room as the name lists: two
    // present for 7_3_9 is 2 of 3, which shows the waiting text and disables the button. An empty
    // name lists 0 and so is complete.
    const bool complete = RoomPlayerCount() >= std::ssize(Handler().SplitRematchRoomToIdList());
    ScriptTerm term = Shared::BattleText;
    if (!complete) {
        term = Shared::WaitingText;
    } else if (!FriendInviteHandler::PlayerIsAlone() && (IsReady() || !Realtime().IsMaster())) {
        term = IsReady() ? Shared::ReadyText : Shared::SetReadyText;
    }
    playButton_->SetHeadLineText(term(), term.key);
    playButton_->SetInteractable(complete);
}

void FriendInviteView::UpdateSubline() {
    const bool waiting = !FriendInviteHandler::PlayerIsAlone() && IsReady();
    ScriptTerm term = waiting ? Shared::WaitingForOtherPlayersText : Shared::PlayYourFavoriteArena;
    // With everybody ready, a timer at 5 shows the game starting in 5, and at 0 the search for a
    // match.
    if (waiting && allPlayersReady_) term = timer_ > 0 ? Shared::GameStartsInText : Shared::SearchingForMatchText;
    playButton_->SetSubLineText(term("{TIME}", timer_), term.key, waiting);
}

void FriendInviteView::UpdateModeButton() {
    // An active loading image marks a slot still searching for its invited player, and the mode
    // must not change under an open invite.
    const auto isInvited = [](const InviteSlot& slot) { return slot.LoadingImage->ActiveSelf(); };
    modeButton_->SetInteractable(IsHost() && !(IsReady() && joinedRoom_) &&
                                 std::ranges::none_of(inviteSlots, isInvited));
}

}  // namespace fizzwick
