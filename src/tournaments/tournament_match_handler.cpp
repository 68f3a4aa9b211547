/*
 * Takes the client from a joined match to a running game. A polling routine keeps it in the room
 * named after the match's current game, while network events report changes to the match
 * controller and clear the connecting flag. StartGameSession then has the master publish the
 * arena, lets a checked-in player create the session, and lets others wait until the room carries
 * one. The flags for connecting, creating and started keep repeated calls from doing the same step
 * twice, and leaving the match stops all routines.
 */
#include "tournaments/tournament_match_handler.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/session/frame_setup.h"
#include "match/session/session_runner.h"
#include "multiplayer/rooms/room_manager.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {

namespace {

constexpr float kSnapshotPatience = 10;

int64_t MyId() {
    return Spindrel().Client.User.UserId;
}

// A missing key and an id of 0 both count as no session.
bool RoomHasSession() {
    return SpindrelIntegration::TryGetRoomProperty<int64_t>(RoomKeys::TOURNAMENSESSIONID_KEY).value_or(0) > 0;
}

/// Null, with an error, when no arena has room for that many.
const MapPreset* DrawArena(int robots) {
    // The random draw stands if it is big enough. Otherwise the first preset in the list that fits
    // is taken: with 6 robots and a drawn arena for 4, the first one for 6 or more.
    ModeConfig* mode = Config::Instance()->GetModeConfig(GameMode::Tournament);
    const MapPreset* drawn = mode ? mode->GetRandomPreset() : nullptr;
    if (!drawn || drawn->PlayerCount >= robots) return drawn;
    const auto larger =
        std::ranges::find_if(mode->MapPresets, [&](const MapPreset* each) { return each->PlayerCount >= robots; });
    if (larger != mode->MapPresets.end()) return *larger;
    LogError("[TournamentMatchHandler] No tournament arena holds {} robots", robots);
    return nullptr;
}

/// The master draws the arena and the seed for everybody, once for each room: an arena drawn by each client for
/// itself would give each of them another match.
void PublishConfiguration() {
    RoomManager& rooms = *RoomManager::Instance();
    // StartGameSession comes through here on each call that passes its guards, so a room that
    // already has a configuration must end it, or the arena would change under the players.
    if (!Realtime().IsMaster() || rooms.GetRoomRuntimeConfig() || rooms.GetMaxSlots() < 1) return;
    const MapPreset* drawn = DrawArena(rooms.GetMaxSlots());
    if (!drawn) return;

    Config& config = *Config::Instance();
    // A copy is changed, so the shared preset keeps its own player count. An arena for 8 in a room
    // of 6 slots runs with 6.
    MapPreset arena = *drawn;
    arena.PlayerCount = rooms.GetMaxSlots();
    config.SetRuntimeConfig(GameMode::Tournament, arena, false);
    // The runtime config is touched and sent only if the tournament mode was really taken over.
    if (config.CurrentGameMode() != GameMode::Tournament) return;
    config.CurrentRuntimeConfig->RecordingFlags = lockstep::RecordingFlags::Input;
    Realtime().SetRoomProperties({{RoomKeys::ARENATYPE_KEY, static_cast<int32_t>(config.CurrentArenaType)},
                                  {RoomKeys::RUNTIMECONFIG_KEY, config.CurrentRuntimeConfig->ToByteArray()}});
}

void StartSession(std::optional<lockstep::Snapshot> snapshot) {
    SessionRunner::StartGame(
        std::to_string(MyId()), Realtime().CurrentRoom()->settings.maxPlayers,
        {*Config::Instance()->CurrentRuntimeConfig, SessionMode::Multiplayer, std::move(snapshot)});
    HideLayer(Layer::TournamentHub);
    UIManager::Instance()->Switch(GameEnvironment::Default);
}

}  // namespace

void TournamentMatchHandler::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnPhotonPlayerConnectionStatusChanged, [this](const services::RoomPlayer& player, bool connected) {
        const std::optional<int64_t> id = SpindrelIntegration::TryGetPlayerSpindrelUserId(player);
        // The controller is null outside a match, and a player without a known user id cannot be
        // reported.
        if (!tournamentMatchController_ || !id) return;
        connected ? tournamentMatchController_->ReportJoinedUser(*id)
                  : tournamentMatchController_->ReportDisconnectedUser(*id);
    });
    const auto reportChange = [this] {
        if (tournamentMatchController_) tournamentMatchController_->ReportStatusChange();
    };
    Listen(events.OnPlayerPropertiesChanged, reportChange);
    Listen(events.OnCustomRoomPropertiesChanged, reportChange);

    // A connection lost during the attempt ends it too: no answer to it will come, and the loop would wait for ever.
    const auto attemptEnded = [this] { connectingToRoom_ = false; };
    Listen(events.OnJoinedPhotonRoom, attemptEnded);
    Listen(events.OnCreateRoomFailed, attemptEnded);
    Listen(events.OnJoinRoomFailed, attemptEnded);
    Listen(events.OnPhotonDisconnected, attemptEnded);
}

void TournamentMatchHandler::OnJoinTournamentMatch(TournamentPtr tournament, TournamentMatchPtr match,
                                                   services::ITournamentMatchController& controller) {
    tournament_ = std::move(tournament);
    tournamentMatch_ = std::move(match);
    tournamentMatchController_ = &controller;
    // Flags left over from an earlier match would keep JoinRoomRoutine from entering the new room.
    sessionStarted_ = creatingSession_ = connectingToRoom_ = false;

    // Whoever is not among the match's users joins as a spectator and gets no team id.
    const TournamentMatch::User* me = tournamentMatch_->GetMatchUserById(MyId());
    SpindrelIntegration::SetPlayerProperty(RoomKeys::QZUSERID_KEY, MyId());
    SpindrelIntegration::SetPlayerProperty(RoomKeys::SPECTATOR_KEY, me == nullptr);
    if (me) SpindrelIntegration::SetPlayerProperty(RoomKeys::QZTEAMID_KEY, me->TeamId);
    StartRoutine(JoinRoomRoutine());
}

void TournamentMatchHandler::OnLeaveTournamentMatch() {
    tournament_.reset();
    tournamentMatch_.reset();
    tournamentMatchController_ = nullptr;
    // The routines stop before the room is left, so JoinRoomRoutine cannot go back in. A join
    // still under way is broken off too.
    StopAllRoutines();
    if (Realtime().InRoom() || Realtime().State() == services::RealtimeState::Joining)
        RoomManager::Instance()->LeaveRoom();

    // Or a spectator who leaves before the game would watch its own next match too.
    SpindrelIntegration::SetPlayerProperty(RoomKeys::SPECTATOR_KEY, false);
}

bool TournamentMatchHandler::IsConnectedToGameServerNetwork() {
    return Realtime().IsReady();
}

// Only in the room of this game: the players still in the room of the last one are not ready for this one.
bool TournamentMatchHandler::IsUserConnectedToMatch(int64_t userId) {
    return IsInMatchRoom() && SpindrelIntegration::GetPhotonPlayerBySpindrelUserId(userId);
}

bool TournamentMatchHandler::IsUserReadyForMatch(int64_t userId) {
    // A user of the match is ready once in its room. Anybody else, such as a spectator, counts as
    // ready when the room has a session.
    return tournamentMatch_ && tournamentMatch_->GetMatchUserById(userId) ? IsUserConnectedToMatch(userId)
                                                                          : RoomHasSession();
}

/// Each game of a series has a room of its own.
std::string TournamentMatchHandler::RoomName() const {
    // A secret of abc and a game count of 2 give abc_2. When the count rises, the current room no
    // longer matches, and JoinRoomRoutine moves on to the next.
    return fmt::format("{}_{}", tournamentMatch_->Secret, tournamentMatch_->CurrentGameCount);
}

bool TournamentMatchHandler::IsInMatchRoom() const {
    return tournamentMatch_ && Realtime().InRoom() && Realtime().CurrentRoom()->name == RoomName();
}

Routine TournamentMatchHandler::JoinRoomRoutine() {
    while (tournamentMatch_) {
        co_await LoadAllData(tournament_);
        co_await GoToRegionOf(tournament_);
        const bool over = IsOver(tournamentMatch_->Status);
        if (!over && Realtime().InLobby() && !connectingToRoom_ && !sessionStarted_) {
            co_await EnterRoom();
        } else if (Realtime().InRoom() && over == IsInMatchRoom()) {
            // Two cases lead here: the match is over and this is still its room, or it is not over
            // and this is some other room. The next pass can enter the right one from the lobby.
            RoomManager::Instance()->LeaveRoom();
        }
        co_await Seconds(1);
    }
}

Routine TournamentMatchHandler::EnterRoom() {
    Events::Instance()->SetGameplayStatus(GameplayStatus::Tournament);
    LogInfo("Connecting to tournament room...");
    // Set before the first wait and, after JoinOrCreate, cleared by the room events in OnEnable,
    // so no second attempt starts meanwhile.
    connectingToRoom_ = true;
    co_await Done(Spindrel().Client.LoadTournamentMatches(tournament_->Id, {tournamentMatch_->Id}));

    const TournamentPhase* phase = tournament_->GetTournamentPhaseById(tournamentMatch_->PhaseId);
    // The lobby may have been lost during the wait. No room event would follow this early exit, so
    // the flag is cleared by hand.
    if (!phase || !Realtime().InLobby()) {
        connectingToRoom_ = false;
        co_return;
    }
    // The slots count players, not teams: 2 teams per match with a party size of 3 make 6.
    const services::Properties properties{{RoomKeys::CUSTOM_KEY, true},
                                          {RoomKeys::MAXSLOTS_KEY, phase->MaxTeamsPerMatch * tournament_->PartySize},
                                          {RoomKeys::TOURNAMENTID_KEY, tournament_->Id},
                                          {RoomKeys::TOURNAMENTMATCHID_KEY, tournamentMatch_->Id}};
    const int spectators = PlayFabManager::Instance()->Data.TournamentConfig.SpectatorCount;
    RoomManager::Instance()->JoinOrCreate(RoomName(), properties, false, static_cast<uint8_t>(spectators));
}

void TournamentMatchHandler::StartGameSession(const std::vector<TournamentMatch::User>& checkedInUsers) {
    if (sessionStarted_ || !IsInMatchRoom()) return;
    PublishConfiguration();
    if (std::ranges::count(checkedInUsers, MyId(), &TournamentMatch::User::UserId) == 0) {
        // Somebody who is not checked in never creates a session, and starts on a later call if
        // the room has none yet.
        if (RoomHasSession()) StartMatchSession();
    } else if (!std::exchange(creatingSession_, true)) {
        StartRoutine(CreateSession());
    }
}

Routine TournamentMatchHandler::CreateSession() {
    const auto create = Spindrel().Client.CreateGameSession(tournamentMatch_->Id);
    co_await Done(create);
    // Cleared before the checks, so that after a failure the next StartGameSession can ask again.
    creatingSession_ = false;
    // The room may have changed during the wait, and without a published configuration there is
    // nothing to start from.
    if (!create.Result() || !IsInMatchRoom() || !RoomManager::Instance()->GetRoomRuntimeConfig()) co_return;

    // The session id is what RoomHasSession looks for, so this lets spectators start as well.
    Realtime().SetRoomProperties({{RoomKeys::TOURNAMENSESSIONID_KEY, create.Result()->Id},
                                  {RoomKeys::TOURNAMENTID_KEY, tournament_->Id},
                                  {RoomKeys::TOURNAMENTMATCHID_KEY, tournamentMatch_->Id}});
    StartMatchSession();
}

void TournamentMatchHandler::StartMatchSession() {
    // On failure sessionStarted_ stays false, which leaves a later call free to try again.
    if (!RoomManager::Instance()->AdoptRoomSetup()) return;
    // Set before the snapshot is fetched, so that calls made during that wait do not start a
    // second session.
    sessionStarted_ = true;
    if (SpindrelIntegration::TryGetRoomProperty<bool>(RoomKeys::GAMERUNNING_KEY).value_or(false)) {
        StartRoutine(StartGameFromSnapshotCor());
    } else {
        StartSession(std::nullopt);
    }
}

// A master that has left does not answer. Giving up lets the hub start over, with whoever is master then.
Routine TournamentMatchHandler::StartGameFromSnapshotCor() {
    const Ref<FrameSetup> setup = FrameSetup::Instance();
    // The reset precedes the request, so LoadDone does not answer for an earlier load.
    setup->ResetLoadGameSetup();
    setup->GetCurrentSnapshot();
    co_await Until(
        [setup, giveUp = Time::Now() + kSnapshotPatience] { return setup->LoadDone() || Time::Now() > giveUp; });
    // Falls back to false when time runs out or the room was left, which opens StartGameSession
    // again.
    sessionStarted_ = setup->LoadDone() && IsInMatchRoom();
    if (sessionStarted_) StartSession(setup->Loaded);
}

}  // namespace fizzwick
