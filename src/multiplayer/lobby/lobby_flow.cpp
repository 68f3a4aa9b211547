/*
 * Runs the lobby as a state machine without coroutines: event handlers and Update move state_ on,
 * and deadline_ says when a timed state takes its next step. A search leads through joining to
 * Waiting in a matchmade room or Gathering in a custom one, then to seating bots, the last seconds
 * and the match. Giving up or leaving goes through Abandon and LeaveRoom, and OnJoinedLobby
 * decides what follows. Effects outside go through world_, while simple display values are left in
 * screen_. expectedUsers_ outlives a custom match, so that its players can find each other again.
 */
#include "multiplayer/lobby/lobby_flow.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "framework/records/room_keys.h"

namespace fizzwick {
namespace {

constexpr int kStartDelay = 3;
constexpr int kRankedStartDelay = 10;
constexpr std::string_view kSearchingText = "Searching for players... ({TIME})";
// Sixty steps of 1/60 s must count as a second, however they were rounded.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool LobbyFlow::Passed(double deadline) const {
    // A deadline of 1.0 counts as reached at 0.999995, so a rounded sum of frame times does not
    // cost one more frame.
    return world_.Now() >= deadline - kTimeTolerance;
}

void LobbyFlow::Update() {
    // This deadline runs beside the state's own, as players may still be missing while the room is
    // Gathering.
    if (lateArrivalsDeadline_ && Passed(*lateArrivalsDeadline_)) {
        lateArrivalsDeadline_.reset();
        GiveUpOnLateArrivals();
    }
    // Searching has no deadline. Connect is tried every frame until the realtime lobby, and the
    // room list where needed, are there.
    if (state_ == State::Searching) return Connect();
    // At most one step is taken per call, and Wait counts from the present time, so a long frame
    // delays the count instead of skipping numbers.
    if (!Passed(deadline_)) return;
    switch (state_) {
        case State::Waiting: return Count();
        case State::SeatingBots: return SeatNextBot();
        // The decrement is here and not in CountLastSeconds, because SeatNextBot enters that
        // method with the first number still to be shown.
        case State::CountingDown: --currentTime_; return CountLastSeconds();
        default: return;
    }
}

// Finding a room and leaving it.

void LobbyFlow::Show() {
    ResetScreen();
    if (world_.Status() == GameplayStatus::Tutorial) {
        if (world_.SetUpTutorial()) StartMatchAtOnce();
        return;
    }
    if (!IsCustomMatch() && !world_.PrepareOnlineMatch()) return;

    world_.UpdateSeed();
    if (IsCustomMatch()) {
        StartCustomGame();
    } else {
        // A player without expected users may search at once; with a party, Connect first waits
        // for a new room list.
        receivedRoomListUpdate_ = expectedUsers_.empty();
        StartMatchmaking();
    }
    // The calls above may already have led into a match or back to the menu, so the podiums move
    // only if the lobby is still shown.
    if (shown_) world_.LineUpPodiums();
}

void LobbyFlow::ResetScreen() {
    // The expected users and the pending room names are not reset, since the bus may deliver them
    // before the lobby shows.
    screen_ = {};
    shown_ = true;
    receivedRoomListUpdate_ = false;
    state_ = State::Idle;
    lateArrivalsDeadline_.reset();
    world_.Focus(LobbyButton::Back);
}

void LobbyFlow::ExpectUsers(const std::vector<std::string>& ids) {
    expectedUsers_.insert(expectedUsers_.end(), ids.begin(), ids.end());
}

void LobbyFlow::StartMatchmaking() {
    state_ = State::Searching;
    Connect();
}

// A rematch is already on its way into a room. Its arrival ends the search.
void LobbyFlow::Connect() {
    if (IsCustomMatch()) return ConnectToCustomRoom();
    // Joining a friend's room by name needs no room list, so it waits for the realtime lobby
    // alone.
    if (!world_.InLobby() || (!receivedRoomListUpdate_ && friendsRoomName_.empty())) return;
    // Set before the request, so that a handler called during it has the last word on the state.
    state_ = State::Joining;
    if (!friendsRoomName_.empty()) {
        // Emptied as it is used: if that room turns out to be full, the next search goes to
        // ordinary matchmaking.
        world_.JoinRoom(std::exchange(friendsRoomName_, {}));
    } else if (world_.IsBeginner() && !IsRanked()) {
        world_.CreateBeginnerMatch(expectedUsers_);
    } else {
        world_.ConnectToOnlineMatch(expectedUsers_);
    }
}

// The room manager publishes the configuration straight after this.
void LobbyFlow::OnRoomCreated() {
    if (shown_ && world_.Status() == GameplayStatus::Quickplay) world_.PickQuickplayMode();
}

void LobbyFlow::OnJoinedRoom() {
    if (!shown_) return;
    const bool custom = IsCustomMatch();
    state_ = custom ? State::Gathering : State::Waiting;
    world_.FollowRoomSetup();
    screen_.searching = !custom;
    screen_.waiting = custom;
    // Slots are cleared before seating, so nobody from an earlier room or the menu keeps a podium.
    world_.ClearSlots();
    UpdatePodiums();

    if (custom) return OnJoinedCustomRoom();
    // The timer has to start before the check for a full room, as StartTimer sets the state to
    // Waiting and would undo BeginMatchStart.
    StartTimer();
    if (world_.IsRoomFull()) BeginMatchStart();
}

void LobbyFlow::OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected) {
    if (!shown_) return;
    // One who slipped in as the room closed takes a bot's place.
    const bool late = connected && IsStarting();
    // The bots already seated are cleared too. In a matchmade room BeginMatchStart then runs
    // again, with the new player counted and the full delay.
    if (late) world_.ClearSlots();
    if (!connected) world_.RemovePlayers(player);
    UpdatePodiums();

    if (IsCustomMatch()) return CheckArrivals();
    if (late || world_.IsRoomFull()) BeginMatchStart();
    // Sent on arrivals only, so that the newcomer picks up the master's count instead of its own.
    if (connected && world_.IsMaster()) {
        LogDebug("sync room timer");
        world_.PublishRoomTimer(currentTime_);
    }
}

void LobbyFlow::OnRoomPropertiesChanged(const services::PropertyChanges& changed) {
    if (!shown_ || !world_.InRoom()) return;
    screen_.passcode = world_.RoomText(RoomKeys::PASSCODE_KEY);
    if (changed.contains(RoomKeys::RUNTIMECONFIG_KEY)) world_.FollowRoomSetup();
    world_.LineUpPodiums();

    const bool follows = !world_.IsMaster();
    // A follower takes the master's time only while Waiting, so a late message cannot disturb the
    // last seconds.
    if (follows && state_ == State::Waiting && changed.contains(RoomKeys::ROOMTIMER_KEY)) {
        LogDebug("update current room timer from properties");
        if (const int seconds = world_.RoomTimer(); seconds >= 0) ShowTime(currentTime_ = seconds);
    }
    // The master is left out because OnStartButton has already begun its start, which this would
    // restart.
    if (follows && IsCustomMatch() && changed.contains(RoomKeys::STARTGAME_KEY)) BeginMatchStart();
    if (IsCustomMatch() && world_.RoomHas(RoomKeys::RUNTIMECONFIG_KEY)) world_.UpdateMatchOptions();
    // Everyone stops waiting for late players here, and the master then takes the flag back.
    if (world_.RoomHas(RoomKeys::ALLPLAYERSARRIVED_KEY)) {
        expectedUsers_.clear();
        lateArrivalsDeadline_.reset();
        if (!follows) world_.SetAllPlayersArrived(false);
    }
}

void LobbyFlow::OnSwitchedMasterClient() {
    if (!shown_) return;
    const bool master = world_.IsMaster();
    // The former master may have gone before closing the room, so the new one does it.
    if (master && IsStarting()) world_.CloseRoomForMatch();
    if (!IsCustomMatch()) return;
    world_.UpdateCustomPlayers();
    world_.UpdateMatchOptions();
    ShowOwnerButtons(master);
    // Completes HandRoomTo on the device that received the room: the new owner reports that all
    // have arrived.
    if (master) world_.SetAllPlayersArrived(true);
}

// Any other refusal, and a room that could not be made, leads back to the menu: nothing else would end the search.
void LobbyFlow::OnJoinRoomFailed(services::RoomError error) {
    if (!shown_) return;
    const bool tooLate = error == services::RoomError::RoomFull || error == services::RoomError::RoomClosed;
    if (tooLate && !IsCustomMatch()) {
        // The old list offered a room that can no longer be joined, so the search waits for a new
        // one.
        receivedRoomListUpdate_ = false;
        StartMatchmaking();
    } else if (tooLate && state_ == State::JoiningRematch) {
        LeaveAsRemoved();
    } else {
        Back();
    }
}

void LobbyFlow::OnJoinedLobby() {
    // Reaching the realtime lobby matters here only after LeaveRoom. While Searching, Connect
    // notices it by itself.
    if (state_ != State::Leaving) return;
    state_ = State::Idle;
    if (IsCustomMatch()) {
        StartCustomGame();
    } else {
        world_.ReturnToParty();
    }
}

// Whoever gets back into a custom match meets its players again afterwards.
void LobbyFlow::OnDisconnected() {
    if (!world_.InMatchSession()) Abandon();
}

void LobbyFlow::Back() {
    world_.CancelJoining();
    Abandon();
    // Has to come before LeaveRoom, which may run OnJoinedLobby at once; that reads the status to
    // choose between a custom game and the party.
    if (IsCustomMatch()) world_.SetDefaultGameMode();
    world_.ShowMainMenu();
    LeaveRoom();
}

void LobbyFlow::Abandon() {
    // Neither leaves the room nor hides the lobby; callers that want this do it themselves.
    state_ = State::Idle;
    lateArrivalsDeadline_.reset();
    friendsRoomName_.clear();
    customRoomTag_.clear();
    customRematchRoom_.clear();
    expectedUsers_.clear();
}

void LobbyFlow::LeaveRoom() {
    // Set first, because OnJoinedLobby ignores any other state.
    state_ = State::Leaving;
    world_.LeaveRoom();
    // If the client is in the realtime lobby already, the follow-up runs directly instead of
    // waiting for an event.
    if (world_.InLobby()) OnJoinedLobby();
}

void LobbyFlow::UpdatePodiums() {
    if (IsCustomMatch()) world_.UpdateCustomPlayers();
    world_.SeatRoomPlayers();
}

void LobbyFlow::StartMatchAtOnce() {
    state_ = State::Started;
    world_.StartMatch();
    world_.EnterMatch(true);
}

// Counting down and starting. Each client counts for itself; the master keeps them roughly in step.

void LobbyFlow::StartTimer() {
    const bool ranked = IsRanked();
    timerText_ = ranked ? std::string(kSearchingText) : world_.GameStartsInText();
    additionalTime_ = ranked ? 0 : kStartDelay;
    currentTime_ = ranked ? 1 : world_.LobbyTime();
    // Tested before the extra seconds are added, which would hide a zero.
    if (currentTime_ == 0) LogWarning("[Lobby] RoyaleLobbyTime is zero!");
    // A lobby time of 10 becomes 13: Count shows 13 down to 4, then BeginMatchStart takes over at
    // 3.
    currentTime_ += additionalTime_;
    countingUp_ = ranked;
    state_ = State::Waiting;
    Count();
}

// Counting up, only a full room ends it.
void LobbyFlow::Count() {
    if (countingUp_) {
        if (currentTime_ >= std::numeric_limits<int>::max() - 1) return;
        // After this, currentTime_ is the next number to show, not the one on the screen.
        // PublishRoomTimer sends that value.
        ShowTime(currentTime_++);
        return Wait(1);
    }
    if (currentTime_ <= additionalTime_) return BeginMatchStart();
    ShowTime(currentTime_--);
    Wait(1);
}

void LobbyFlow::ShowTime(int seconds) {
    screen_.countdown = ReplaceAll(timerText_, "{TIME}", std::to_string(seconds));
}

// Every client shows the same bots, as their numbers come with the room's configuration.
void LobbyFlow::BeginMatchStart() {
    const bool ranked = IsRanked();
    state_ = State::SeatingBots;
    // Replaced before ShowTime, so that a ranked search text gives way to the starting text.
    timerText_ = world_.GameStartsInText();
    currentTime_ = ranked ? kRankedStartDelay : kStartDelay;
    screen_.backButton = !ranked;
    screen_.waiting = false;
    if (world_.IsMaster()) world_.CloseRoomForMatch();
    ShowTime(currentTime_);
    firstBot_ = 0;
    // Leaves an empty range for ranked matches, so SeatNextBot goes straight to the last seconds.
    nextBot_ = -1;
    if (!ranked) {
        const int playerCount = world_.RoomPlayerPropertyCount();
        const int bots = world_.SlotsLeft();
        firstBot_ = playerCount;
        botNumbers_ = world_.BotNumbers();
        // With 4 players, 2 free slots and 10 numbers, firstBot_ is 4 and nextBot_ is 5, so
        // numbers 5 and 4 are used, half a second apart. A shorter list of numbers lowers the
        // upper end.
        nextBot_ = std::min<int>(playerCount + bots, std::ssize(botNumbers_)) - 1;
        // With no free slots the interval is infinite but never waited for, as nextBot_ is then
        // below firstBot_.
        botInterval_ = 1.0f / static_cast<float>(bots);
    }
    SeatNextBot();
}

void LobbyFlow::SeatNextBot() {
    // The range test comes first and guards the index. A refused bot means no podium is free,
    // which ends the seating early.
    if (nextBot_ >= firstBot_ && world_.SeatBot(botNumbers_[nextBot_])) {
        --nextBot_;
        return Wait(botInterval_);
    }
    screen_.searching = false;
    state_ = State::CountingDown;
    CountLastSeconds();
}

void LobbyFlow::CountLastSeconds() {
    // A delay of 3 shows 3, 2 and 1 for a second each; zero starts the match without being shown.
    if (currentTime_ <= 0) return FinishMatchStart();
    ShowTime(currentTime_);
    Wait(1);
}

void LobbyFlow::FinishMatchStart() {
    if (!world_.StartMatch()) return Back();
    // From here the room's handlers return early, so events during the match do not touch the
    // lobby.
    shown_ = false;
    state_ = State::Started;
    world_.EnterMatch(false);
    lateArrivalsDeadline_.reset();
    // Cleared first, so that ExpectPlayersAgain leaves just this match's players, owner in front.
    expectedUsers_.clear();
    if (IsCustomMatch()) ExpectPlayersAgain();
}

// Custom matches: the owner starts one, and afterwards its players meet again in a room that the old one named.
// Whoever comes first makes that room, and hands it to the owner.

void LobbyFlow::StartCustomGame() {
    const bool invited = !friendsRoomName_.empty() || !customRoomTag_.empty();
    if (!invited && world_.IsLocalGame()) return StartMatchAtOnce();

    // Done before the search, since this list later decides who is expected in the rematch room
    // and whether to wait.
    for (const std::string& gone : world_.TakeDisconnectedPlayers()) std::erase(expectedUsers_, gone);
    StartMatchmaking();
}

void LobbyFlow::ConnectToCustomRoom() {
    // The state stays Searching, so Update tries again on the next frame.
    if (!world_.InLobby()) return;
    state_ = State::Joining;
    if (!customRematchRoom_.empty()) {
        JoinCustomRematchRoom(std::exchange(customRematchRoom_, {}));
    } else if (!friendsRoomName_.empty()) {
        world_.JoinRoom(std::exchange(friendsRoomName_, {}));
    } else if (customRoomTag_.empty()) {
        world_.CreateCustomOnlineMatch({}, {});
    } else if (!world_.JoinCustomOnlineMatch(std::exchange(customRoomTag_, {}))) {
        world_.ShowJoinFailed();
        Back();
    }
}

// If it has started without us it is closed, and the join fails.
void LobbyFlow::JoinCustomRematchRoom(const std::string& name) {
    const ListedRoom listed = world_.FindListedRoom(name);
    if (listed == ListedRoom::Started) return LeaveAsRemoved();
    // Set before the request and distinct from Joining, so that OnJoinRoomFailed can tell a
    // rematch that closed from other failures.
    state_ = State::JoiningRematch;
    world_.CreateCustomOnlineMatch(name, listed == ListedRoom::Missing ? expectedUsers_ : std::vector<std::string>{});
}

void LobbyFlow::OnJoinedCustomRoom() {
    world_.ShowCustomLobby();
    // One expected user or none means nobody to wait for, so the master gets the start button at
    // once.
    ShowOwnerButtons(world_.IsMaster() && expectedUsers_.size() < 2);

    const auto roomText = [this](const char* key, std::string_view nameInLog) {
        const std::optional<std::string> text = world_.RoomText(key);
        if (!text) LogWarning("[LOBBY] {} not set", nameInLog);
        return text.value_or("");
    };
    screen_.roomTag = roomText(RoomKeys::ROOMTAG_KEY, "RoomTag");
    customRematchRoom_ = roomText(RoomKeys::CUSTOMREMATCHROOM_KEY, "CustomRematchRoom");

    lateArrivalsDeadline_.reset();
    if (expectedUsers_.size() > 1) lateArrivalsDeadline_ = world_.Now() + world_.CustomRematchRoomTimeout();
}

void LobbyFlow::CheckArrivals() {
    const auto inRoom = [this](const std::string& userId) { return world_.IsInRoom(userId); };
    // An empty list must stop here: all_of would accept it, and front() below needs an element.
    if (!world_.IsMaster() || expectedUsers_.empty() || !std::ranges::all_of(expectedUsers_, inRoom)) return;
    lateArrivalsDeadline_.reset();
    HandRoomTo(expectedUsers_.front());
}

void LobbyFlow::GiveUpOnLateArrivals() {
    const auto inRoom = [this](const std::string& userId) { return world_.IsInRoom(userId); };
    // Read before the erase, since afterwards the front may be another player. With the owner
    // absent, the current master keeps the room.
    const bool ownerArrived = !expectedUsers_.empty() && inRoom(expectedUsers_.front());
    std::erase_if(expectedUsers_, std::not_fn(inRoom));
    if (world_.IsMaster()) HandRoomTo(ownerArrived ? expectedUsers_.front() : world_.LocalUserId());
}

void LobbyFlow::HandRoomTo(const std::string& userId) {
    // For another user the work ends here; that device shows the buttons and reports the arrival
    // in OnSwitchedMasterClient.
    if (!world_.IsLocalUser(userId)) return world_.SetMaster(userId);
    ShowOwnerButtons(true);
    world_.SetAllPlayersArrived(true);
}

void LobbyFlow::ShowOwnerButtons(bool shown) {
    shown = shown && !IsStarting();
    world_.SetLobbyButtonStates(shown);
    screen_.startButton = shown;
    if (!world_.IsCovered()) world_.Focus(shown ? LobbyButton::Start : LobbyButton::Back);
}

void LobbyFlow::OnStartButton() {
    // The button is the owner's alone; a press that was on its way when the room changed hands does nothing.
    if (!world_.IsMaster()) return ShowOwnerButtons(false);
    ShowOwnerButtons(false);
    // The other clients see this property change and begin their own match start, while the owner
    // begins directly below.
    world_.SetStartGameProperty();
    BeginMatchStart();
}

void LobbyFlow::ExpectPlayersAgain() {
    const std::vector<std::string> players = world_.RoomUserIdsMasterFirst();
    expectedUsers_.insert(expectedUsers_.end(), players.begin(), players.end());
}

void LobbyFlow::OnKickedFromCustomRoom() {
    if (shown_ && IsCustomMatch()) LeaveAsRemoved();
}

// The match starts on this device once the room is left.
void LobbyFlow::TakeMatchOffline() {
    world_.SendKickToOthers();
    // Clears pending invitations, so that StartCustomGame, reached through OnJoinedLobby, can take
    // a local game. It also sets Idle, so it has to precede LeaveRoom, which sets Leaving.
    Abandon();
    world_.ClearSlots();
    LeaveRoom();
}

void LobbyFlow::LeaveAsRemoved() {
    world_.HideCustomCreate();
    Back();
    // Shown last, so that the notice appears after the return to the main menu.
    world_.ShowRemoved();
}

}  // namespace fizzwick
