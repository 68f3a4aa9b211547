/*
 * Carries a group of players from a private room into matchmaking, driven by button clicks and
 * network events. The leader opens a room, sends its name in a private message once inside, and
 * later marks the room with a property and leaves. Members who see the mark leave too, and from
 * the lobby they poll for the room the leader went to. Since each step ends in an asynchronous
 * answer, flags such as startMatchmake_ and lookForFriend_ tell the next callback why it was
 * reached.
 */
#include "debug/invites/debug_friend_invite.h"

#include "base/crypto.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

// The leader writes this room property and the members test only that it is present, so its value
// carries no meaning.
constexpr std::string_view kStartedMatchmaking = "startedMatchmaking";
constexpr uint8_t kInviteRoomSize = 4;

}  // namespace

void DebugFriendInvite::Describe(Fields& fields) {
    fields.Optional("EnableDebugging", EnableDebugging);
    // The handlers use the required references without a null test, while the optional buttons are
    // not read by them.
    fields.Required("friendInviteScreen", friendInviteScreen_);
    fields.Required("inputField", inputField_);
    fields.Optional("inviteButton", inviteButton_);
    fields.Required("receivedInviteScreen", receivedInviteScreen_);
    fields.Required("inviteText", inviteText_);
    fields.Optional("acceptButton", acceptButton_);
    fields.Optional("findMatchButton", findMatchButton_);
    fields.Action("OnFriendInviteButtonClicked", &DebugFriendInvite::OnFriendInviteButtonClicked);
    fields.Action("OnInviteButtonClicked", &DebugFriendInvite::OnInviteButtonClicked);
    fields.Action("OnAcceptClicked", &DebugFriendInvite::OnAcceptClicked);
    fields.Action("OnFindMatchButton", &DebugFriendInvite::OnFindMatchButton);
    fields.Action("ResetAll", &DebugFriendInvite::ResetAll);
}

void DebugFriendInvite::OnCreate() {
    // Without this flag nothing is subscribed: a click can still open a room, but no invite is
    // sent or shown.
    if (!EnableDebugging) return;
    Events& events = *Events::Instance();
    Listen(events.OnReceivedPrivateMessage, &DebugFriendInvite::OnReceivedPrivateMessage);
    Listen(events.OnJoinedPhotonRoom, &DebugFriendInvite::OnJoinedPhotonRoom);
    Listen(events.OnCustomRoomPropertiesChanged, &DebugFriendInvite::OnRoomPropertiesChanged);
    Listen(events.OnPhotonFriendListUpdated, &DebugFriendInvite::OnFriendListUpdated);
    Listen(events.OnJoinedPhotonLobby, &DebugFriendInvite::OnJoinedPhotonLobby);
    Listen(events.OnMatchGameStarted, &DebugFriendInvite::ResetAll);
    Listen(events.OnLayerChange, &DebugFriendInvite::OnLayerChange);
}

void DebugFriendInvite::OnFriendInviteButtonClicked() {
    friendInviteScreen_->SetActive(true);
}

void DebugFriendInvite::OnInviteButtonClicked() {
    if (inputField_->Text().empty()) return LogWarning("[DebugFriendInvite] Whom to invite?");
    // Sending waits for the room.
    layerActive_ = true;
    RoomManager::Instance()->JoinOrCreate(NewGuid(), {{RoomManager::MAXSLOTS_KEY, kInviteRoomSize}}, false, 0);
}

void DebugFriendInvite::OnAcceptClicked() {
    receivedInviteScreen_->SetActive(false);
    if (currentRequest_.RoomName.empty()) return LogWarning("[DebugFriendInvite] There is no invite to accept.");
    RoomManager::Instance()->JoinRoom(currentRequest_.RoomName);
}

// Only the master of the current room can start. The order matters: the member list and the mark
// both need the room, so leaving it comes last.
void DebugFriendInvite::OnFindMatchButton() {
    const services::Room* room = Realtime().CurrentRoom();
    if (!room || !Realtime().IsMaster()) return;
    // Kept until OnJoinedPhotonLobby announces the list to matchmaking.
    expectedUsers_ = OtherUserIds();
    layerActive_ = false;
    std::vector<std::string> listed = room->settings.listedKeys;
    // The key is appended only if absent, so a second click in the same room does not list it
    // twice.
    if (std::ranges::find(listed, kStartedMatchmaking) == listed.end()) listed.emplace_back(kStartedMatchmaking);
    Realtime().ChangeRoomSettings({.listedKeys = std::move(listed)});
    Realtime().SetRoomProperties({{std::string(kStartedMatchmaking), true}});
    // Set before leaving, so that the lobby callback finds it and OnRoomPropertiesChanged does not
    // take the leader for a follower.
    startMatchmake_ = true;
    RoomManager::Instance()->LeaveRoom();
}

// Clears the flags, the expected users and the search, but keeps currentRequest_, so the last
// invite can still be accepted.
void DebugFriendInvite::ResetAll() {
    friendRequestInProgress_ = startMatchmake_ = lookForFriend_ = layerActive_ = false;
    expectedUsers_.clear();
    // A search left running would find the leader later and pull the player out of whatever it is doing then.
    friendsCor_.Stop();
}

void DebugFriendInvite::OnReceivedPrivateMessage(MessageType type, const std::string& body) {
    if (type != MessageType::InviteRequest) return;
    // The chat manager has dropped bodies whose Sender is not who sent them.
    std::optional<InviteRequest> request = TryReadJson<InviteRequest>(body, JsonNames::Exact);
    if (!request) return LogWarning("[DebugFriendInvite] Ignored an invite that is not JSON.");
    // A newer invite replaces the older one, so accepting joins the room named last.
    currentRequest_ = std::move(*request);
    // The lambda holds its own copy of the sender and does not depend on currentRequest_ staying
    // unchanged.
    inviteText_->Compose(
        [sender = currentRequest_.Sender] { return Translate("DebugInvites/ReceivedInvite", sender); });
    receivedInviteScreen_->SetActive(true);
}

void DebugFriendInvite::OnJoinedPhotonRoom() {
    // Joining any other way must send nothing: a player who accepted an invite comes through here
    // too, but is not the master.
    if (!layerActive_ || !Realtime().IsMaster()) return;
    // The user id sent here is what the invited player later passes to FindFriends.
    const InviteRequest request{.Sender = Realtime().LocalPlayer().userId, .RoomName = Realtime().CurrentRoom()->name};
    PhotonChatManager::Instance()->SendPrivateMessage(inputField_->Text(), MessageType::InviteRequest,
                                                      WriteJson(request));
    friendInviteScreen_->SetActive(false);
}

void DebugFriendInvite::OnRoomPropertiesChanged() {
    const services::Room* room = Realtime().CurrentRoom();
    // The leader itself sees the property too, and only a player invited into this room has somebody to follow.
    if (!room || startMatchmake_ || currentRequest_.Sender.empty() || SessionRunner::Default()) return;
    // The same mark in a room other than the invited one is ignored.
    if (room->name != currentRequest_.RoomName) return;
    if (!room->properties.Contains(kStartedMatchmaking)) return;
    lookForFriend_ = true;
    RoomManager::Instance()->LeaveRoom();
}

void DebugFriendInvite::OnJoinedPhotonLobby() {
    // Taking and clearing the flag in one step makes it count once, so a later return to the lobby
    // does not start matchmaking again.
    if (std::exchange(startMatchmake_, false)) {
        Events::Instance()->FireOnExpectedUsersSet(expectedUsers_);
        GoToLobby();
    }
    if (std::exchange(lookForFriend_, false)) {
        // An earlier search is ended first, so that two loops never share
        // friendRequestInProgress_.
        friendsCor_.Stop();
        friendsCor_ = StartRoutine(SearchFriend());
    }
}

// Asks for the leader's whereabouts again and again. The loop has no exit of its own:
// OnFriendListUpdated stops it when the leader is in a room, and ResetAll when the attempt is
// given up.
Routine DebugFriendInvite::SearchFriend() {
    while (true) {
        // Raised before the request, so that an answer arriving during the call is not overwritten
        // and waited for forever.
        friendRequestInProgress_ = true;
        if (!Realtime().FindFriends({currentRequest_.Sender})) {
            friendRequestInProgress_ = false;
            // A request that could not be made gets no answer, so the loop pauses for a second
            // instead of waiting on the flag.
            co_await Seconds(1);
            continue;
        }
        co_await Until([this] { return !friendRequestInProgress_; });
    }
}

void DebugFriendInvite::OnFriendListUpdated() {
    // The game's own friend list asks too, and the leader of an old invite must not pull the player away.
    if (!friendsCor_.IsRunning()) return;
    for (const services::FriendLocation& entry : Realtime().Friends()) {
        // A leader who is online but still between rooms does not count, and the search goes on.
        if (entry.userId != currentRequest_.Sender || !entry.InRoom()) continue;
        layerActive_ = false;
        Events::Instance()->FireOnWillJoinFriendsRoom(entry.room);
        friendsCor_.Stop();
        GoToLobby();
        break;
    }
    // Lowered even when the leader was not found, which lets SearchFriend send its next request.
    friendRequestInProgress_ = false;
}

void DebugFriendInvite::OnLayerChange(Layer layer, UIAction action) {
    // Returning to the main menu abandons whatever step was pending.
    if (layer == Layer::Main && action == UIAction::Show) ResetAll();
}

void DebugFriendInvite::GoToLobby() {
    ShowLayer(Layer::Lobby, 0);
    // OnLayerChange resets only when Main is shown, so hiding it here leaves the state alone.
    HideLayer(Layer::Main, 0);
}

}  // namespace fizzwick
