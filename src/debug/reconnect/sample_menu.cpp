/*
 * Leads the player from connecting through the lobby into a room, and back out of a match. The
 * screens poll the realtime client in Update and replace themselves when its state changes, so a
 * click on a listed room or on create merely sends the request, and the move to the room screen
 * follows once the client is in one. The door loads the harness's scene beside the menus and, on
 * closing, ends the session and the room before it unloads that scene.
 */
#include "debug/reconnect/sample_menu.h"

#include "base/crypto.h"
#include "debug/reconnect/ui_room.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick::inline MatchReconnect {
namespace {

constexpr double kConnectPatience = 10;
constexpr double kRoomListInterval = 1;
constexpr std::array kRoomSizes{2, 3, 4};

// Without a target the old screen is still hidden, and nothing takes its place.
void Switch(UIScreen<>& from, UIScreen<>* to) {
    from.HideScreen();
    if (to) to->ShowScreen();
}

}  // namespace

void HarnessDoor::Describe(Fields& fields) {
    fields.Action("Open", &HarnessDoor::Open);
    fields.Action("Close", &HarnessDoor::Close);
}

void HarnessDoor::Open() {
    // A second click while the scene is there must not load it twice.
    if (Scenes::Instance().Find(kScene)) return;
    Scenes::Instance().Load(std::string(kScene), SceneMode::Additive);
    HideLayer(Layer::Main, 0);
}

void HarnessDoor::Close() {
    // The session ends first, while its room and scene are still there.
    SessionRunner::ShutdownAll();
    if (Realtime().InRoom()) Realtime().LeaveRoom();
    Scenes::Instance().Unload(std::string(kScene));
    ShowLayer(Layer::Main, 0);
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != GameEnvironment::PlayerMenu) ui.Switch(GameEnvironment::PlayerMenu, 0);
}

void UIConnect::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Action("OnConnectClicked", &UIConnect::OnConnectClicked);
}

void UIConnect::OnConnectClicked() {
    // A client that is connected already skips the request, and the connecting screen passes it on
    // as soon as it is in the lobby.
    if (!Realtime().IsConnected()) RoomManager::Instance()->ConnectToPhoton({});
    Switch(*this, UIScreen<UIConnecting>::Instance().Get());
}

void UIConnecting::OnShowScreen(bool) {
    shownAt_ = Time::Now();
}

void UIConnecting::Update() {
    // Tested before the time limit, so a lobby reached at the last moment still counts. Shown at
    // second 5, the screen gives up at the first update from second 15 on.
    if (Realtime().InLobby()) return Switch(*this, UIScreen<UILobby>::Instance().Get());
    if (Time::Now() - shownAt_ < kConnectPatience) return;
    Switch(*this, UIScreen<UIConnect>::Instance().Get());
    UIDialog::Say(Translate("Harness/CouldNotConnect"));
}

void UILobbyRoom::Describe(Fields& fields) {
    fields.Required("Join", Join);
}

void UILobby::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("RoomList", roomList_);
    fields.Required("RoomTemplate", roomTemplate_);
    fields.Required("NoRooms", noRooms_);
    fields.Action("OnCreateClicked", &UILobby::OnCreateClicked);
    fields.Action("OnBackClicked", &UILobby::OnBackClicked);
}

void UILobby::OnShowScreen(bool) {
    // A negative time makes the next Update fill the list at once instead of waiting out the
    // interval.
    refreshedAt_ = -1;
}

void UILobby::OnCreateClicked() {
    Switch(*this, UIScreen<UICreate>::Instance().Get());
}

void UILobby::OnBackClicked() {
    Switch(*this, UIScreen<UIConnect>::Instance().Get());
}

void UILobby::Update() {
    if (Realtime().InRoom()) return Switch(*this, UIScreen<UIRoom>::Instance().Get());
    if (!Realtime().IsConnected()) return Switch(*this, UIScreen<UIConnect>::Instance().Get());
    // After a refresh at second 12, updates pass by until second 13.
    if (refreshedAt_ >= 0 && Time::Now() - refreshedAt_ < kRoomListInterval) return;
    refreshedAt_ = Time::Now();
    RefreshRooms();
}

void UILobby::RefreshRooms() {
    const std::vector<services::RoomListing>& rooms = Realtime().RoomList();
    // Rows are added but never removed. When 5 rooms shrink to 3, the last two rows are hidden and
    // kept for later.
    while (rows_.size() < rooms.size()) {
        const Ref<UILobbyRoom> row = Instantiate(roomTemplate_, roomList_->GetNode());
        Listen(row->Join->onClick, [row] {
            // The name is read at the click, not when the row is made, because a refresh may have
            // given the row another room since.
            if (row) Realtime().JoinRoom(row->RoomName);
        });
        rows_.push_back(row);
    }
    for (size_t index = 0; index < rows_.size(); ++index) {
        const bool listed = index < rooms.size();
        rows_[index]->SetActive(listed);
        if (!listed) continue;
        const services::RoomListing& room = rooms[index];
        rows_[index]->RoomName = room.name;
        rows_[index]->Join->SetText(
            fmt::format("{} ({}/{})", room.name, room.playerCount, services::CapacityOf(room.maxPlayers)));
        // A closed room stays in the list but can't be clicked.
        rows_[index]->Join->SetInteractable(room.open);
    }
    noRooms_->SetActive(rooms.empty());
}

void UICreate::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("RoomNameField", roomNameField_);
    fields.Required("MaxPlayers", maxPlayers_);
    fields.Action("OnCreateClicked", &UICreate::OnCreateClicked);
    fields.Action("OnBackClicked", &UICreate::OnBackClicked);
}

void UICreate::OnBackClicked() {
    Switch(*this, UIScreen<UILobby>::Instance().Get());
}

void UICreate::OnCreateClicked() {
    // An empty field gets the first eight characters of a new GUID as the room's name.
    const std::string name = roomNameField_->Text().empty() ? NewGuid().substr(0, 8) : roomNameField_->Text();
    // The dropdown's value is an index into the sizes, held between 0 and 2: index 1 makes a room
    // for 3, and a value of 7 would count as 2, a room for 4.
    const int chosen = std::clamp(maxPlayers_->Value(), 0, static_cast<int>(kRoomSizes.size()) - 1);
    size_ = kRoomSizes[static_cast<size_t>(chosen)];
    Realtime().JoinOrCreateRoom(name, {.maxPlayers = size_});
}

void UICreate::Update() {
    if (Realtime().InRoom()) {
        // The game's room manager gives every room it sees created the size of the menu's match.
        const int size = std::exchange(size_, 0);
        // The size is used once. It is 0 when this screen asked for no room, and a player who
        // joined somebody else's room of that name is not its master, so neither changes the
        // settings.
        if (size > 0 && Realtime().IsMaster()) Realtime().ChangeRoomSettings({.maxPlayers = size});
        return Switch(*this, UIScreen<UIRoom>::Instance().Get());
    }
    if (!Realtime().IsConnected()) Switch(*this, UIScreen<UIConnect>::Instance().Get());
}

void UILeaveGame::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("bar", bar_);
    fields.Action("OnLeaveClicked", &UILeaveGame::OnLeaveClicked);
}

void UILeaveGame::OnShowScreen(bool) {
    over_ = false;
    // The match's cameras, not the menu's podium.
    if (UIManager::Instance()->ActiveEnvironment != GameEnvironment::Default) {
        UIManager::Instance()->Switch(GameEnvironment::Default, 0);
    }
}

void UILeaveGame::OnCreate() {
    UIScreen::OnCreate();
    // The game's own screens see a match that is over through to the main menu, and leave the room.
    Listen(Events::Instance()->OnGameOver, [this] { over_ = true; });
}

void UILeaveGame::Update() {
    bar_->SetActive(!over_);
    // After the end of a match this screen waits until the main menu appears, then hides it and
    // leads back to the lobby instead.
    if (over_ && fizzwick::IsShown(Layer::Main)) {
        HideLayer(Layer::Main, 0);
        over_ = false;
        return Switch(*this, UIScreen<UILobby>::Instance().Get());
    }
    // Losing the room counts only while the match is not over, as the screens after a match leave
    // the room themselves.
    if (!over_ && !Realtime().InRoom()) Switch(*this, UIScreen<UILobby>::Instance().Get());
}

void UILeaveGame::OnLeaveClicked() {
    // The session is shut down before the room that it plays in is left.
    SessionRunner::ShutdownAll();
    // A room that is closed, or whose match has begun, keeps the place for a rejoin.
    Realtime().LeaveRoom();
    Switch(*this, UIScreen<UILobby>::Instance().Get());
}

void UIDialog::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("Message", message_);
}

// A new message replaces the one on show. Without a dialog it is dropped.
void UIDialog::Say(const std::string& message) {
    const Ref<UIDialog> dialog = Instance();
    if (!dialog) return;
    dialog->message_->SetText(message);
    dialog->ShowScreen();
}

}  // namespace fizzwick::inline MatchReconnect
