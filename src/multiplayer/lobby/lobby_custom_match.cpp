// LobbyView in a custom match: its owner starts it, and afterwards its players meet again in a room that the old one
// named. Whoever comes first makes that room, and hands it to the owner.

#include "framework/config/config.h"
#include "framework/framework.h"
#include "frontend/overlays/info_box_manager.h"
#include "frontend/overlays/toast_notifications_manager.h"
#include "frontend/script_localization.h"
#include "multiplayer/custom/custom_match_lobby_view.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/lobby/lobby_view.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {
namespace {

bool IsInRoom(const std::string& userId) {
    // Asking InRoom first keeps CurrentRoom from being used outside a room.
    return Realtime().InRoom() && Realtime().CurrentRoom()->FindUser(userId);
}

std::string RoomText(const char* key, std::string_view nameInLog) {
    const std::optional<std::string> text = SpindrelIntegration::TryGetRoomProperty<std::string>(key);
    if (!text) LogWarning("[LOBBY] {} not set", nameInLog);
    return text.value_or("");
}

}  // namespace

bool LobbyView::IsCustomMatch() {
    return Events::Instance()->GetGameplayStatus() == GameplayStatus::Custom;
}

void LobbyView::StartCustomGame() {
    // An invitation outranks the local game: with a friend's room or a tag pending, the flow goes
    // online even if the configuration says local.
    const bool invited = !friendsRoomName_.empty() || !customRoomTag_.empty();
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    if (!invited && config && config->IsLocalGame) return StartMatchAtOnce();

    // The exchange empties the list, so each player who left is handled once. Their ids go from
    // expectedUsers_, or the next room would wait for people who are gone.
    for (const services::RoomPlayer& gone : std::exchange(customMatchLobbyView_->DisconnectedPlayers, {})) {
        std::erase(expectedUsers_, gone.userId);
    }
    connectCoroutine_.Stop();
    connectCoroutine_ = StartRoutine(JoinCustomRoom());
}

Routine LobbyView::JoinCustomRoom() {
    // The choice of room is made after the wait, so it uses the names as they are once the
    // realtime lobby is reached.
    co_await Until([] { return Realtime().InLobby(); });
    RoomManager& rooms = *RoomManager::Instance();
    // The order is the priority: a rematch room, then a friend's room, then a new room when there
    // is no tag, and last the tag. Each name is emptied as it is used, so a later attempt does not
    // repeat it.
    if (!customRematchRoom_.empty()) {
        JoinCustomRematchRoom(std::exchange(customRematchRoom_, {}));
    } else if (!friendsRoomName_.empty()) {
        rooms.JoinRoom(std::exchange(friendsRoomName_, {}));
    } else if (customRoomTag_.empty()) {
        rooms.CreateCustomOnlineMatch(false);
    } else if (!rooms.JoinCustomOnlineMatch(std::exchange(customRoomTag_, {}))) {
        ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::JoinRoomFailed());
        Back();
    }
}

// If it has started without us it is closed, and the join fails.
void LobbyView::JoinCustomRematchRoom(const std::string& name) {
    RoomManager& rooms = *RoomManager::Instance();
    const std::optional<services::RoomListing> listed = rooms.GetRoomInfoByName(name);
    if (listed && listed->properties.Contains(RoomManager::STARTGAME_KEY)) return LeaveAsRemoved();
    joiningCustomRematchRoom_ = true;
    // The expected players are passed along only when the list does not show the room yet; for a
    // listed one the list stays empty.
    rooms.CreateCustomOnlineMatch(false, name, listed ? RoomManager::UserIds{} : expectedUsers_);
}

void LobbyView::OnJoinedCustomRoom() {
    ShowLayer(Layer::CustomMatchLobby, 0);
    customMatchLobbyView_->UpdateMatchOptions();
    // With two or more players expected, even the master sees no start button until they have
    // arrived or been given up on.
    ShowOwnerButtons(Realtime().IsMaster() && expectedUsers_.size() < 2);

    const std::string tag = RoomText(RoomManager::ROOMTAG_KEY, "RoomTag");
    roomTag_->SetActive(!tag.empty());
    roomTag_->SetText(ScriptLocalization::Menu_Lobby::RoomTagText("{TAG}", tag));
    // Kept for later: JoinCustomRoom uses it the next time it runs.
    customRematchRoom_ = RoomText(RoomManager::CUSTOMREMATCHROOM_KEY, "CustomRematchRoom");

    customTimeoutCoroutine_.Stop();
    // Every client starts this wait, not just the master, since the role may have changed hands by
    // the time it ends.
    if (expectedUsers_.size() > 1) customTimeoutCoroutine_ = StartRoutine(GiveUpOnLateArrivals());
}

void LobbyView::CheckArrivals() {
    // The check for an empty list matters, because all_of is true for one and front() needs an
    // element.
    if (!Realtime().IsMaster() || expectedUsers_.empty() || !std::ranges::all_of(expectedUsers_, IsInRoom)) return;
    customTimeoutCoroutine_.Stop();
    HandRoomTo(expectedUsers_.front());
}

Routine LobbyView::GiveUpOnLateArrivals() {
    co_await Seconds(static_cast<float>(Config::Instance()->CustomRematchRoomTimeout));
    // Must be worked out before the erase, which moves a later player to the front when the owner
    // is absent. If the first of three is missing, the second becomes front(), yet the room stays
    // with the present master.
    const bool ownerArrived = !expectedUsers_.empty() && IsInRoom(expectedUsers_.front());
    std::erase_if(expectedUsers_, std::not_fn(IsInRoom));
    if (Realtime().IsMaster()) HandRoomTo(ownerArrived ? expectedUsers_.front() : Realtime().LocalPlayer().userId);
}

void LobbyView::HandRoomTo(const std::string& userId) {
    // The user must be in the room, as the result is dereferenced unchecked. Callers pass an id
    // they have just found there, or the local player's own.
    const services::RoomPlayer& owner = *Realtime().CurrentRoom()->FindUser(userId);
    if (!owner.isLocal) return static_cast<void>(Realtime().SetMaster(owner));
    ShowOwnerButtons(true);
    SpindrelIntegration::SetRoomProperty(RoomManager::ALLPLAYERSARRIVED_KEY, true);
}

void LobbyView::ShowOwnerButtons(bool shown) {
    // Once the match start is running, the buttons stay hidden whatever the caller asks for.
    shown = shown && !matchStartCoroutine_.IsRunning();
    customMatchLobbyView_->SetLobbyButtonStates(shown);
    startButton_->SetActive(shown);
    // The focus is left alone while another layer lies over the lobby.
    const bool covered = IsShown(Layer::CustomCreate) || IsShown(Layer::FriendList) || IsShown(Layer::InfoBox);
    if (!covered) Focus(shown ? startButton_ : backButton_);
}

void LobbyView::OnStartButton() {
    // The button is the owner's alone; a press that was on its way when the room changed hands does nothing.
    if (!Realtime().IsMaster()) return ShowOwnerButtons(false);
    ShowOwnerButtons(false);
    // JoinCustomRematchRoom looks for this property in the room list, to recognise a match that
    // has begun.
    RoomManager::Instance()->SetStartGameProperty();
    BeginMatchStart();
}

void LobbyView::ExpectPlayersAgain() {
    for (const services::RoomPlayer& player : RoomManager::Instance()->GetAllPhotonPlayers()) {
        // The master goes to the front and the others keep their order: a guest, the master and
        // another guest become master, guest, guest. CheckArrivals and GiveUpOnLateArrivals rely
        // on the front being the owner.
        expectedUsers_.insert(player.isMaster ? expectedUsers_.begin() : expectedUsers_.end(), player.userId);
    }
}

// The match starts on this device once the room is left.
void LobbyView::TakeMatchOffline() {
    // The others are told first, while this device is still in the room.
    for (const std::string& userId : OtherUserIds()) {
        PhotonChatManager::Instance()->SendPrivateMessage(userId, MessageType::KickedFromCustomRoom, {});
    }
    Abandon();
    BotsSlotManager::Instance()->ClearSlots(true);
    LeaveRoom();
}

void LobbyView::LeaveAsRemoved() {
    HideLayer(Layer::CustomCreate, 0);
    // Back comes before the box, so the message opens over the screen that Back leads to.
    Back();
    InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::WarningText(),
                                            ScriptLocalization::InfoBox::YouHaveBeenKicked());
}

}  // namespace fizzwick
