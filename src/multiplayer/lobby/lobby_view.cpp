/*
 * Turns button clicks, game events and the frame tick into calls on the flow, then paints the
 * flow's LobbyScreen onto the widgets. Subscriptions are made in OnEnable, and nearly all of them
 * follow one path: run a step of the flow, then Draw. Draw keeps the last painted screen in drawn_
 * and touches only the widgets whose value differs, so it can be called after any step. The flow
 * in turn reaches back into this view through InGame, which may draw and move the focus while a
 * step is still running.
 */
#include "multiplayer/lobby/lobby_view.h"

#include <concepts>
#include <functional>

#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "multiplayer/custom/custom_match_lobby_view.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/lobby/lobby_world.h"
#include "multiplayer/social/chat/messages.h"

namespace fizzwick {

// The flow takes a reference to the world, so world_ has to be declared before flow_ in the class:
// members are built in declaration order, not in the order written here.
LobbyView::LobbyView() : world_(std::make_unique<InGame>(*this)), flow_(*world_) {}

// Defined here, where InGame is a complete type, because the unique_ptr has to be able to delete
// it.
LobbyView::~LobbyView() = default;

void LobbyView::Describe(Fields& fields) {
    fields.Required("SearchingForOpponents", searchingForOpponents_);
    fields.Required("WaitingForPlayers", waitingForPlayers_);
    fields.Required("countdownText", countdownText_);
    fields.Required("passcode", passcode_);
    fields.Required("roomTag", roomTag_);
    fields.Required("StartButton", startButton_);
    fields.Required("BackButton", backButton_);
}

void LobbyView::OnEnable() {
    Events& events = *Events::Instance();
    // Hands an event to the flow, with its arguments if the flow takes them, and draws what follows.
    const auto forward = [this]<class Step>(Step step) {
        // The constraint rejects argument lists the step can't take at the call itself, instead of
        // failing inside the body.
        return [this, step]<class... Args>(const Args&... args)
            requires std::invocable<Step, LobbyFlow&, const Args&...>
        {
            std::invoke(step, flow_, args...);
            Draw();
        };
    };
    Listen(backButton_->onClick, forward(&LobbyFlow::Back));
    Listen(startButton_->onClick, forward(&LobbyFlow::OnStartButton));
    Listen(events.OnLayerChange, &LobbyView::OnLayerChange);
    Listen(events.OnExpectedUsersSet, forward(&LobbyFlow::ExpectUsers));
    Listen(events.OnWillJoinFriendsRoom, forward(&LobbyFlow::WillJoinFriendsRoom));
    Listen(events.OnWillJoinCustomRoom, forward(&LobbyFlow::WillJoinCustomRoom));
    Listen(events.OnCustomMatchSetToOffline, forward(&LobbyFlow::TakeMatchOffline));
    // Other kinds of private message arrive here too, so the type is checked before the flow hears
    // of it.
    Listen(events.OnReceivedPrivateMessage, [this](MessageType type, const std::string&) {
        if (type != MessageType::KickedFromCustomRoom) return;
        flow_.OnKickedFromCustomRoom();
        Draw();
    });
    Listen(events.OnPhotonDisconnected, forward(&LobbyFlow::OnDisconnected));
    Listen(events.OnReconnectToPreviousMatchFailed, forward(&LobbyFlow::Abandon));
    Listen(events.OnPlayerLeftMatch, forward(&LobbyFlow::Abandon));

    // The realtime client and its room.
    Listen(events.OnJoinedPhotonLobby, forward(&LobbyFlow::OnJoinedLobby));
    Listen(events.OnPhotonRoomListUpdated, forward(&LobbyFlow::OnRoomListUpdated));
    Listen(events.OnPhotonRoomCreated, forward(&LobbyFlow::OnRoomCreated));
    Listen(events.OnJoinedPhotonRoom, forward(&LobbyFlow::OnJoinedRoom));
    Listen(events.OnJoinRoomFailed, forward(&LobbyFlow::OnJoinRoomFailed));
    // A failed creation takes the same path as a failed join, with a fixed error in place of the
    // event's own.
    Listen(events.OnCreateRoomFailed, [this] {
        flow_.OnJoinRoomFailed(services::RoomError::TooManyRooms);
        Draw();
    });
    Listen(events.OnPhotonPlayerConnectionStatusChanged, forward(&LobbyFlow::OnPlayerConnectionChanged));
    Listen(events.OnCustomRoomPropertiesChanged, forward(&LobbyFlow::OnRoomPropertiesChanged));
    Listen(events.OnSwitchedMasterClient, forward(&LobbyFlow::OnSwitchedMasterClient));
}

void LobbyView::OnStart() {
    // InGame reaches the custom lobby through this reference, so it must be set before the flow
    // asks for that screen.
    customMatchLobbyView_ = GetView<CustomMatchLobbyView>(Layer::CustomMatchLobby);
    if (!customMatchLobbyView_) LogError("[LOBBY] CustomMatchLobbyView is null");
}

void LobbyView::Update() {
    flow_.Update();
    Draw();
}

// Each showing draws the whole screen afresh.
void LobbyView::onShow() {
    // Forgetting the last screen comes before Show, since the flow may ask for focus there and
    // InGame::Focus draws. Without the reset, a screen equal to the last one would be skipped.
    drawn_.reset();
    flow_.Show();
    Draw();
}

void LobbyView::onHide() {
    flow_.Hide();
    // InGame::ShowCustomLobby opens this as a layer of its own, so it has to be closed along with
    // the lobby.
    HideLayer(Layer::CustomMatchLobby, 0);
    BotsSlotManager::Instance()->ClearSlots(true);
    BotsSlotManager::Instance()->Disperse();
}

void LobbyView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

void LobbyView::OnLayerChange(Layer layer, UIAction action) {
    const bool wasOnTop = layer == Layer::CustomCreate || layer == Layer::FriendList;
    if (!flow_.IsShown() || !wasOnTop || action != UIAction::Hide) return;
    // The start button is preferred, but the flow can have it hidden, and then the back button
    // takes the focus.
    Focus(startButton_->GetNode().ActiveSelf() ? startButton_ : backButton_);
}

void LobbyView::Draw() {
    const LobbyScreen& screen = flow_.Screen();
    // An empty optional equals no screen, so the first drawing always gets past this test.
    if (drawn_ == screen) return;
    // Comparing with a default LobbyScreen is not enough the first time: if searching is false in
    // both, the node would keep whatever state it already had.
    const bool first = !drawn_;
    const LobbyScreen before = drawn_.value_or(LobbyScreen{});
    drawn_ = screen;
    if (first || before.countdown != screen.countdown) countdownText_->SetText(screen.countdown);
    if (first || before.searching != screen.searching) searchingForOpponents_->SetActive(screen.searching);
    if (first || before.waiting != screen.waiting) waitingForPlayers_->SetActive(screen.waiting);
    if (first || before.startButton != screen.startButton) startButton_->SetActive(screen.startButton);
    if (first || before.backButton != screen.backButton) backButton_->SetActive(screen.backButton);
    if (first || before.passcode != screen.passcode) {
        passcode_->SetActive(screen.passcode.has_value());
        if (screen.passcode)
            passcode_->Compose(
                ScriptLocalization::Menu_Lobby::PasscodeText.With("{PASS}", *screen.passcode).AsComposer());
    }
    if (first || before.roomTag != screen.roomTag) {
        // An empty tag hides the label, whereas the passcode label shows whenever a passcode is
        // present.
        roomTag_->SetActive(screen.roomTag && !screen.roomTag->empty());
        if (screen.roomTag)
            roomTag_->Compose(ScriptLocalization::Menu_Lobby::RoomTagText.With("{TAG}", *screen.roomTag).AsComposer());
    }
}

}  // namespace fizzwick
