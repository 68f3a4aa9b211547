#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/gameplay_status.h"
#include "services/protocol/realtime/properties.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

/// What the lobby shows, as its flow leaves it. The view draws it.
struct LobbyScreen {
    std::string countdown;
    bool searching = false;
    bool waiting = false;
    bool startButton = false;
    bool backButton = true;
    /// The private room's code, while it has one.
    std::optional<std::string> passcode;
    /// A custom room's tag, once one is joined; empty when the room has none.
    std::optional<std::string> roomTag;

    bool operator==(const LobbyScreen&) const = default;
};

enum class LobbyButton { Start, Back };

/// A room that the last custom match named, as the room list shows it.
enum class ListedRoom { Missing, Open, Started };

/// All that the lobby's flow reads and does outside itself: the clock, the room and the realtime client, the match's
/// settings, the podiums and the screens around the lobby. The game fills it in; tests give a fake.
class LobbyWorld {
public:
    virtual ~LobbyWorld() = default;

    /// Game time in seconds.
    virtual double Now() const = 0;
    virtual GameplayStatus Status() const = 0;

    // The realtime client and its room.
    virtual bool InLobby() const = 0;
    virtual bool InRoom() const = 0;
    virtual bool IsMaster() const = 0;
    virtual bool IsRoomFull() const = 0;
    virtual bool IsInRoom(const std::string& userId) const = 0;
    virtual bool IsLocalUser(const std::string& userId) const = 0;
    virtual std::string LocalUserId() const = 0;
    /// A text property of the room, if it has one.
    virtual std::optional<std::string> RoomText(const char* key) const = 0;
    virtual bool RoomHas(const char* key) const = 0;
    /// The countdown that the master published; negative without one.
    virtual int RoomTimer() const = 0;
    /// Those in the room, its master first.
    virtual std::vector<std::string> RoomUserIdsMasterFirst() const = 0;
    /// A match is being played on this device.
    virtual bool InMatchSession() const = 0;

    // Finding, making and leaving rooms.
    virtual bool IsBeginner() const = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    virtual void CreateBeginnerMatch(const std::vector<std::string>& expectedUsers) = 0;
    virtual void ConnectToOnlineMatch(const std::vector<std::string>& expectedUsers) = 0;
    virtual void CreateCustomOnlineMatch(const std::string& name, const std::vector<std::string>& expectedUsers) = 0;
    /// False when no room has that tag.
    virtual bool JoinCustomOnlineMatch(const std::string& tag) = 0;
    virtual ListedRoom FindListedRoom(const std::string& name) const = 0;
    virtual void LeaveRoom() = 0;
    /// Asks the room manager to give up a join on its way, if the client is joining.
    virtual void CancelJoining() = 0;
    virtual void SetMaster(const std::string& userId) = 0;
    virtual void PublishRoomTimer(int seconds) = 0;
    virtual void SetAllPlayersArrived(bool arrived) = 0;
    virtual void SetStartGameProperty() = 0;
    virtual void CloseRoomForMatch() = 0;
    virtual void SendKickToOthers() = 0;

    // The match's settings.
    virtual bool PrepareOnlineMatch() = 0;
    virtual bool SetUpTutorial() = 0;
    virtual void UpdateSeed() = 0;
    virtual void PickQuickplayMode() = 0;
    virtual void FollowRoomSetup() = 0;
    virtual bool IsLocalGame() const = 0;
    virtual void SetDefaultGameMode() = 0;
    /// The seconds that the lobby waits for players.
    virtual int LobbyTime() const = 0;
    virtual float CustomRematchRoomTimeout() const = 0;
    /// The match's bot numbers, which every client has alike.
    virtual std::vector<int32_t> BotNumbers() const = 0;
    virtual int RoomPlayerPropertyCount() const = 0;
    virtual int SlotsLeft() const = 0;
    /// False when the room cannot start.
    virtual bool StartMatch() = 0;

    // The podiums.
    virtual void ClearSlots() = 0;
    virtual void SeatRoomPlayers() = 0;
    virtual void RemovePlayers(const services::RoomPlayer& player) = 0;
    /// False when no podium is free.
    virtual bool SeatBot(int32_t number) = 0;
    virtual void LineUpPodiums() = 0;

    // The screens around the lobby.
    virtual std::string GameStartsInText() const = 0;
    virtual void Focus(LobbyButton button) = 0;
    /// True while a screen over the lobby takes the focus.
    virtual bool IsCovered() const = 0;
    virtual void ShowCustomLobby() = 0;
    virtual void UpdateCustomPlayers() = 0;
    virtual void UpdateMatchOptions() = 0;
    virtual void SetLobbyButtonStates(bool owner) = 0;
    /// Those whom the custom lobby saw go, since it was last asked.
    virtual std::vector<std::string> TakeDisconnectedPlayers() = 0;
    /// Into the match: the lobby hides and the game's environment comes; at once when there was no countdown.
    virtual void EnterMatch(bool atOnce) = 0;
    /// Back to the main menu.
    virtual void ShowMainMenu() = 0;
    virtual void ReturnToParty() = 0;
    virtual void ShowJoinFailed() = 0;
    virtual void HideCustomCreate() = 0;
    virtual void ShowRemoved() = 0;
};

/// The lobby's way into a match, as one state machine: it finds or makes the room, counts down, fills the empty
/// podiums with bots and starts the match. Its view forwards the bus's messages, the room's events, the frames and the
/// buttons to it, and draws its screen.
class LobbyFlow {
public:
    enum class State {
        /// Nothing under way: before the lobby shows, or once given up.
        Idle,
        /// Waiting for the realtime lobby (and the room list) to find, make or join a room.
        Searching,
        /// A room was asked for and has not come yet.
        Joining,
        /// A custom match's players meet again in the room that their last one named.
        JoiningRematch,
        /// In a matchmade room, the timer counting down, or up until the room is full.
        Waiting,
        /// In a custom room, until its owner starts.
        Gathering,
        /// The room is closed and bots take the empty podiums, one by one.
        SeatingBots,
        /// The last seconds before the match.
        CountingDown,
        /// The match is on its way.
        Started,
        /// The room was left, and there is more to do once back in the realtime lobby.
        Leaving,
    };

    explicit LobbyFlow(LobbyWorld& world) : world_(world) {}

    State CurrentState() const { return state_; }
    const LobbyScreen& Screen() const { return screen_; }
    bool IsShown() const { return shown_; }
    const std::vector<std::string>& ExpectedUsers() const { return expectedUsers_; }

    // The lobby's screen.
    void Show();
    void Hide() { shown_ = false; }
    /// Every frame: runs the deadlines that have passed.
    void Update();
    void Back();
    void OnStartButton();

    // The bus.
    void ExpectUsers(const std::vector<std::string>& ids);
    void WillJoinFriendsRoom(const std::string& name) { friendsRoomName_ = name; }
    void WillJoinCustomRoom(const std::string& tag) { customRoomTag_ = tag; }
    void TakeMatchOffline();
    void OnKickedFromCustomRoom();
    void OnDisconnected();
    /// The match that it came back to is over, or could not be had: whatever was under way is dropped.
    void Abandon();

    // The realtime client and the room.
    void OnJoinedLobby();
    void OnRoomListUpdated() { receivedRoomListUpdate_ |= shown_; }
    void OnRoomCreated();
    void OnJoinedRoom();
    void OnJoinRoomFailed(services::RoomError error);
    void OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected);
    void OnRoomPropertiesChanged(const services::PropertyChanges& changed);
    void OnSwitchedMasterClient();

private:
    bool IsCustomMatch() const { return world_.Status() == GameplayStatus::Custom; }
    bool IsRanked() const { return world_.Status() == GameplayStatus::Ranked; }
    bool IsStarting() const { return state_ == State::SeatingBots || state_ == State::CountingDown; }
    bool Passed(double deadline) const;
    void Wait(double seconds) { deadline_ = world_.Now() + seconds; }

    void ResetScreen();
    void StartMatchmaking();
    void Connect();
    void UpdatePodiums();
    void LeaveRoom();
    void StartMatchAtOnce();

    void StartTimer();
    void Count();
    void ShowTime(int seconds);
    void BeginMatchStart();
    void SeatNextBot();
    void CountLastSeconds();
    void FinishMatchStart();

    void StartCustomGame();
    void ConnectToCustomRoom();
    void JoinCustomRematchRoom(const std::string& name);
    void OnJoinedCustomRoom();
    void CheckArrivals();
    void GiveUpOnLateArrivals();
    void HandRoomTo(const std::string& userId);
    void ShowOwnerButtons(bool shown);
    void ExpectPlayersAgain();
    void LeaveAsRemoved();

    LobbyWorld& world_;
    State state_ = State::Idle;
    LobbyScreen screen_;
    /// The lobby is on the screen; handlers of the room do nothing without it.
    bool shown_ = false;
    /// The room list has come since the search began, so that matchmaking knows the rooms.
    bool receivedRoomListUpdate_ = false;

    /// When the state's next step is due: the next second of a count, or the next bot.
    double deadline_ = 0;
    /// A custom match's players who have not come are given up on then.
    std::optional<double> lateArrivalsDeadline_;

    /// The countdown line, with "{TIME}" for the number.
    std::string timerText_;
    int currentTime_ = 0;
    /// The last seconds, which the match's start counts.
    int additionalTime_ = 0;
    bool countingUp_ = false;
    /// The bots still to seat, as indices into the match's bot numbers, and the time between two.
    std::vector<int32_t> botNumbers_;
    int nextBot_ = 0;
    int firstBot_ = 0;
    float botInterval_ = 0;

    /// The party, or a custom match's players with its owner first.
    std::vector<std::string> expectedUsers_;
    std::string friendsRoomName_;
    std::string customRoomTag_;
    std::string customRematchRoom_;
};

}  // namespace fizzwick
