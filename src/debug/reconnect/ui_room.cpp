/*
 * Shows the current room and starts its match. The master's click starts no session itself: it
 * writes the map and "START" into the room's properties, and CheckGameStart, run from Update on
 * the master as on the others, finds them there and starts the local session. Snapshot joins and
 * resumed matches are left to SnapshotGameStarter.
 */
#include "debug/reconnect/ui_room.h"

#include "debug/reconnect/harness_match.h"
#include "debug/reconnect/sample_menu.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/net/realtime.h"
#include "match/session/frame_setup.h"

namespace fizzwick::inline MatchReconnect {

void UIRoomPlayer::Describe(Fields& fields) {
    fields.Required("Name", Name);
}

void UIRoom::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("RoomName", roomName_);
    fields.Required("StartButton", startButton_);
    fields.Required("WaitingMessage", waitingMessage_);
    fields.Required("MapSelect", mapSelect_);
    fields.Required("PlayerGrid", playerGrid_);
    fields.Required("PlayerTemplate", playerTemplate_);
    fields.Optional("CloseRoomOnStart", CloseRoomOnStart);
    fields.Action("OnStartClicked", &UIRoom::OnStartClicked);
    fields.Action("OnLeaveClicked", &UIRoom::OnLeaveClicked);
}

void UIRoom::OnShowScreen(bool) {
    // A new showing allows a new start, also after one that failed.
    started_ = false;
    mapSelect_->SetOptions(HarnessMapScenes());
    mapSelect_->SetValueSilently(0);
}

void UIRoom::Update() {
    const services::Room* room = Realtime().CurrentRoom();
    // This has to come first, as the calls below use the current room without testing it.
    if (!room) {
        HideScreen();
        return UIScreen<UILobby>::Show();
    }
    const bool master = Realtime().IsMaster();
    // Set anew on each update, so the controls follow when another player becomes master.
    startButton_->SetActive(master);
    mapSelect_->SetActive(master);
    waitingMessage_->SetActive(!master);
    roomName_->SetText(
        fmt::format("{} ({}/{})", room->name, room->PlayerCount(), services::CapacityOf(room->settings.maxPlayers)));
    UpdatePlayerList();
    CheckGameStart();
}

void UIRoom::UpdatePlayerList() {
    const services::Room& room = *Realtime().CurrentRoom();
    const size_t rows = static_cast<size_t>(services::CapacityOf(room.settings.maxPlayers));
    // Rows grow to the largest capacity seen and are then reused. With 3 players in a room for 4,
    // the fourth row is hidden.
    while (players_.size() < rows) {
        players_.push_back(Instantiate(playerTemplate_, playerGrid_->GetNode()));
        players_.back()->GetNode().SetAsLastSibling();
    }
    for (size_t index = 0; index < players_.size(); ++index) {
        const bool taken = index < room.players.size();
        players_[index]->SetActive(taken);
        if (taken) players_[index]->Name->SetText(GetPlayerName(room.players[index]));
    }
    // New rows are added at the end, so the message is moved back below them.
    waitingMessage_->GetNode().SetAsLastSibling();
}

std::string UIRoom::GetPlayerName(const services::RoomPlayer& player) {
    // A local master without a nickname, with the id "p7", shows as "p7 (You) (Room Owner)".
    std::string name = player.nickname.empty() ? player.userId : player.nickname;
    if (player.isLocal) name += " (You)";
    if (player.isMaster) name += " (Room Owner)";
    return name;
}

void UIRoom::OnStartClicked() {
    const services::Room* room = Realtime().CurrentRoom();
    // A closed room is refused, so with CloseRoomOnStart set a click after the room has closed
    // does nothing.
    if (!room || !Realtime().IsMaster() || !room->settings.open) return;
    const std::vector<std::string>& maps = mapSelect_->Options();
    const int chosen = mapSelect_->Value();
    // An empty list ends here too: index 0 is not below a size of 0.
    if (chosen < 0 || chosen >= static_cast<int>(maps.size())) return LogWarning("[UIRoom] There is no map to play.");
    const std::string& map = maps[static_cast<size_t>(chosen)];
    if (CloseRoomOnStart) Realtime().ChangeRoomSettings({.open = false});
    // The map and "START" go out in one call, so the start isn't announced ahead of its map.
    Realtime().SetRoomProperties({{"MAP", map}, {"MAP-GUID", MapGuidOf(map)}, {"START", true}});
}

void UIRoom::OnLeaveClicked() {
    Realtime().LeaveRoom();
}

void UIRoom::CheckGameStart() {
    const FrameSetup& frames = *FrameSetup::Instance();
    // With either of the load flags set, the session has to begin from a snapshot, and starting
    // here would begin it from the first frame.
    if (started_ || frames.SnapshotJoin || frames.IsLoadGame) return;
    const services::Properties& properties = Realtime().CurrentRoom()->properties;
    if (!properties.Get<bool>("START").value_or(false)) return;
    if (properties.Get<std::string>("MAP").value_or("").empty()) return;
    // Set before the attempt, so a start that fails is not repeated on each update. The room
    // screen then stays open.
    started_ = true;
    LogInfo("[UIRoom] The room screen starts the match.");
    if (!StartHarnessSession(std::nullopt)) return;
    HideScreen();
    UIScreen<UILeaveGame>::Show();
}

}  // namespace fizzwick::inline MatchReconnect
