#pragma once

#include <string>
#include <vector>

#include "engine/ui.h"
#include "framework/core/event_arguments.h"
#include "framework/layers/layer.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class CustomMatchLobbyView;
class Label;

/// The way into every match but a tournament's. It finds or makes the room, shows who arrives, counts down, fills the
/// empty podiums with bots and starts the match. Each client counts for itself; the master keeps them roughly in step.
class LobbyView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

    void OnPlayerKicked() { Back(); }

private:
    // Finding a room and leaving it, in lobby_view.cpp.
    void OnEnable() override;
    void OnStart() override;
    void ListenToRoom();
    void ResetScreen();
    bool PrepareOnlineMatch();
    void StartMatchmaking();
    Routine ConnectAfterRoomListUpdate();
    void PickQuickplayMode();
    void OnJoinedRoom();
    void FollowRoomSetup();
    void OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected);
    void OnRoomPropertiesChanged(const services::PropertyChanges& changed);
    void OnSwitchedMasterClient();
    void OnJoinRoomFailed(services::RoomError error);
    void OnJoinedLobby();
    void OnLayerChange(Layer layer, UIAction action);
    void Back();
    void Abandon();
    void LeaveRoom();
    void UpdatePodiums();

    // Counting down and starting, in lobby_countdown.cpp.
    void StartTimer();
    Routine CountDown();
    Routine CountUp();
    void ShowTime(int seconds);
    void BeginMatchStart();
    Routine MatchStart();
    Routine FillPodiumsWithBots();
    void StartMatchAtOnce();
    static void CloseRoomForMatch();

    // Custom matches, in lobby_custom_match.cpp.
    static bool IsCustomMatch();
    void StartCustomGame();
    Routine JoinCustomRoom();
    void JoinCustomRematchRoom(const std::string& name);
    void OnJoinedCustomRoom();
    void CheckArrivals();
    Routine GiveUpOnLateArrivals();
    void HandRoomTo(const std::string& userId);
    void ShowOwnerButtons(bool shown);
    void OnStartButton();
    void ExpectPlayersAgain();
    void TakeMatchOffline();
    void LeaveAsRemoved();

    Ref<Node> searchingForOpponents_;
    Ref<Node> waitingForPlayers_;
    Ref<Label> countdownText_;
    Ref<Label> passcode_;
    Ref<Label> roomTag_;
    Ref<Button> startButton_;
    Ref<Button> backButton_;
    Ref<CustomMatchLobbyView> customMatchLobbyView_;

    /// The term of the countdown's line.
    /// The countdown line, with "{TIME}" for the number.
    std::string timerText_;
    int currentTime_ = 0;
    /// The last seconds, which MatchStart counts.
    int additionalTime_ = 0;
    bool enableTimer_ = false;
    bool layerActive_ = false;
    bool receivedRoomListUpdate_ = false;
    /// The screen has left a room, and has more to do once it is back in the realtime lobby.
    bool reactToLobbyEvents_ = false;
    bool joiningCustomRematchRoom_ = false;

    /// The party, or a custom match's players with its owner first.
    std::vector<std::string> expectedUsers_;
    std::string friendsRoomName_;
    std::string customRoomTag_;
    std::string customRematchRoom_;

    RoutineHandle timerCoroutine_;
    RoutineHandle matchStartCoroutine_;
    RoutineHandle customTimeoutCoroutine_;
    RoutineHandle connectCoroutine_;
};

}  // namespace fizzwick
