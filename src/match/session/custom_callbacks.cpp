/*
 * Takes a client from the start of a session to a running match and cleans up afterwards.
 * OnSceneLoadDone opens a handshake, and Advance carries it on whenever a player's properties or
 * connection change or the timer runs out. Once all scenes are ready, or the start is forced,
 * Advance sends the local players' records and then, on the client that leads, the start command.
 * The progress is kept in handshake_, which OnGameDestroyed resets for the next match.
 */
#include "match/session/custom_callbacks.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/records/character.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/room_properties.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/records/room_keys.h"
#include "framework/session/match_game.h"
#include "framework/sound/sound_manager.h"
#include "match/cameras/camera_director_manager.h"
#include "match/session/frame_setup.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/match_replay.h"
#include "match/session/match_room.h"
#include "match/views/little_guy.h"
#include "simulation/commands.h"

namespace fizzwick {
namespace {

// How long an online start waits for the other players' scenes before it goes ahead without them.
constexpr float kForceStartSeconds = 15;

struct ReplayFlag {
    bool set = false;
};

// A property that is not set reads as T{}, that is false or 0.
template <class T>
T OwnProperty(std::string_view key) {
    return RoomProperties::TryGetPlayerProperty<T>(Realtime().LocalPlayer(), key).value_or(T{});
}

bool IsOnline(const MatchGame& game) {
    return game.Mode() == SessionMode::Multiplayer;
}

void JoinMatchOfRoom(const MatchGame& game) {
    const services::Room* room = Realtime().CurrentRoom();
    // Offline or without a room, the configuration and the last-room data stay as they are.
    if (!IsOnline(game) || !room) return;
    // The relay has fixed the first starter's configuration for all.
    Config::Instance()->CurrentRuntimeConfig = game.RuntimeConfig();

    const RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetFirstPlayer();
    FrameSetup::SetLastRoom(room->name);
    FrameSetup::SetLastColor(player ? player->Color : 0);
    FrameSetup::SetLastPlayerID(Realtime().LocalPlayer().nickname);
}

std::string_view MusicOf(const Simulation::Frame& frame) {
    // Tested first, so sudden death does not change the music of a battle royale.
    if (frame.IsBattleRoyale()) return "Match_Groove_02_BR_PA";
    return frame.Global().SuddenDeath.Started ? "SuddenDeath_Groove_NX03_PA" : "Match_Groove_02_NX02_PA";
}

void LogStartCommand(const MatchGame& game) {
    LogInfo("Send start command in frame: {}", game.Current().Number());
}

void SetUpSpectator(MatchGame& game, PlayerRef index) {
    RuntimePlayer spectator{.Spectator = true, .BotName = "spectator"};
    LocalRuntimePlayerManager::SetDefaultAbilities(spectator);
    game.SendPlayerData(index, spectator.ToByteArray());
    LogInfo("[CustomCallbacks] Created a spectator.");
    // Sent for the spectator's own index, whether or not this client leads the match.
    game.SendCommand(index, Simulation::StartMatchCommand{});
    LogStartCommand(game);
}

void CompleteSignedInRecord(RuntimePlayer& record) {
    record.CharacterConfig = CharacterDataManager::LoadPlayfabCharacter().ToPlainString();
    // The property is signed and the record's field unsigned. PlaceUsers casts it back, and a
    // missing id arrives there as 0, which means no account.
    record.SpindrelUserId = static_cast<uint64_t>(OwnProperty<int64_t>(RoomKeys::QZUSERID_KEY));
    record.SpindrelTeamId = OwnProperty<uint8_t>(RoomKeys::QZTEAMID_KEY);
}

void ReportAbilities(const RuntimePlayer& record) {
    auto& analytics = AppState<EngineAnalytics>();
    for (const std::string& ability : {record.AbilityA, record.AbilityB}) {
        analytics.CustomEvent("player_choose_ability", AnalyticsParameters{{"ability", ability}});
        AppState<MobileAnalytics>().LogEvent("player_choose_ability", {{"abilityID", ability}});
    }
    analytics.CustomEvent("player_abilities",
                          AnalyticsParameters{{"abilityA", record.AbilityA}, {"abilityB", record.AbilityB}});
}

void ReportMatchStart(const MatchGame& game) {
    const std::string status(EnumName(Events::Instance()->GetGameplayStatus()));
    AnalyticsEventManager::Instance()->SendEvent(MatchStartEvent());
    AppState<MobileAnalytics>().LogEvent("match_start", {{"map", game.MapScene()}, {"type", status}});
}

// The record is a copy: emptying its abilities for a battle royale leaves the player's choice in
// the manager untouched.
void SendRecord(MatchGame& game, PlayerRef index, RuntimePlayer record) {
    // Comes before the abilities are replaced, so the figures show what the player chose.
    ReportAbilities(record);
    // In a battle royale everybody starts with empty hands.
    if (game.Current().IsBattleRoyale()) record.AbilityA = record.AbilityB = Simulation::kDummyAbility.Guid;
    game.SendPlayerData(index, record.ToByteArray());
}

void SendPlayerData(MatchGame& game, bool isSpectator) {
    LocalRuntimePlayerManager& manager = *LocalRuntimePlayerManager::Instance();
    // If the list is still empty after this, the client joins as a spectator.
    if (manager.Players.empty()) manager.OnPlayerInitialized();

    // Each record goes to the next of the session's indices, however the local indices are spread: one that was
    // passed over would leave a player who has joined without a robot.
    auto entry = manager.Players.begin();
    // With local keys 0 and 2 and session indices 3 and 4, record 0 goes to index 3 and record 2
    // to index 4. Indices beyond the last record get none.
    for (const PlayerRef index : game.LocalPlayers()) {
        // Returns after the first index, so a client sends at most one spectator.
        if (isSpectator || manager.Players.empty()) return SetUpSpectator(game, index);
        if (entry == manager.Players.end()) return;
        // Bound by reference, so the ready mark, the look and the default abilities stay in the
        // manager's record after the match has begun.
        auto& [key, record] = *entry++;
        record.Ready = true;
        // Only the player with key 0 gets the look and the tournament ids of the signed-in
        // account.
        if (key == 0) CompleteSignedInRecord(record);
        LocalRuntimePlayerManager::SetDefaultAbilities(record);
        SendRecord(game, index, record);
    }
}

}  // namespace

// Returns a reference to state shared by the whole app; the callbacks below set and clear the flag
// through it.
bool& CustomCallbacks::IsReplay() {
    return AppState<ReplayFlag>().set;
}

void CustomCallbacks::OnEnable() {
    SessionCallbacks::OnEnable();
    Listen(Events::Instance()->OnPlayerPropertiesChanged, &CustomCallbacks::Advance);
    // A player who drops out may have been the one that the others waited for, so this can
    // complete the handshake as well.
    Listen(Events::Instance()->OnPhotonPlayerConnectionStatusChanged, &CustomCallbacks::Advance);
}

void CustomCallbacks::OnGameStart(MatchGame& game) {
    // Runs before the event is fired, so its listeners find the room's configuration in place.
    JoinMatchOfRoom(game);
    Events::Instance()->FireOnMatchGameStarted(false);
    // Kept so that RestoreLoadingPriority can put it back, once the scene is loaded or when the
    // game ends before that.
    handshake_.loadingBefore = Scenes::Instance().BackgroundLoadingPriority();
    Scenes::Instance().SetBackgroundLoadingPriority(LoadPriority::Low);
    if (game.IsReplay()) {
        IsReplay() = true;
    } else {
        ReportMatchStart(game);
    }
}

void CustomCallbacks::OnGameStartFromSnapshot(MatchGame& game, int) {
    // Read in OnSceneLoadDone, where it forces the start: whoever returns must not wait for the
    // others. The loading priority is not changed on this path, so there is none to restore.
    handshake_.isReconnect = true;
    if (game.IsReplay()) IsReplay() = true;
    JoinMatchOfRoom(game);
    Events::Instance()->FireOnMatchGameStarted(true);
}

void CustomCallbacks::OnSceneLoadDone(MatchGame& game) {
    Events::Instance()->FireOnMatchSceneLoadDone();
    RestoreLoadingPriority();
    // Advance does nothing until this is set, so it has to come before any call to it.
    handshake_.sceneLoaded = true;
    handshake_.forced = !IsOnline(game) || handshake_.isReconnect;
    if (!handshake_.forced) {
        if (const auto cameras = CameraDirectorManager::Existing()) cameras->SetIntro();
        handshake_.timerID = SceneTimer::Instance()->Add(kForceStartSeconds, {this, &CustomCallbacks::ForceStart});
    }
    if (IsOnline(game)) RoomProperties::SetPlayerProperty(RoomKeys::SCENEREADY_KEY, true);
    // An unforced start goes on later, through the player events or the timer.
    if (handshake_.forced) Advance();
}

void CustomCallbacks::ForceStart() {
    LogInfo("FORCE START !!!!");
    handshake_.forced = true;
    Advance();
}

// May be called any number of times and at any moment: the early returns wait for what is still
// lacking, and done and startSent let each step happen once.
void CustomCallbacks::Advance() {
    MatchGame* game = RunningGame();
    if (!game || game->HasEnded() || !handshake_.sceneLoaded) return;
    // Once the records are sent, readiness is no longer asked for. A newcomer who is still loading
    // thus cannot keep a new master from sending the start.
    if (!handshake_.forced && !handshake_.done && !RoomOfMatch().AllPlayersScenesReady()) return;

    // The records go before the start, forced or not, so that no robot begins its match without its player's.
    if (!std::exchange(handshake_.done, true)) UpdateSceneLoaded(*game);
    // Asked anew at every change, as the master may leave before it has sent. Sent once all the same: a start that
    // arrives after the intro has run begins the intro again, in the middle of the match.
    const bool leads = IsOnline(*game) ? Realtime().IsMaster() : !game->IsReplay();
    // The flag is touched only if this client leads. Another client keeps it false and can still
    // send the start if it becomes master later.
    if (leads && !std::exchange(handshake_.startSent, true)) SendStartCommand(*game);
}

void CustomCallbacks::UpdateSceneLoaded(MatchGame& game) {
    // Everybody was ready in time or the timer has fired; either way it must not force anything
    // later.
    StopTimer();
    Events::Instance()->FireOnAllPlayerScenesLoaded();
    if (const auto cameras = CameraDirectorManager::Existing()) {
        // A returning player skips the intro, since the match is already under way.
        handshake_.isReconnect ? cameras->SetRoundStart() : cameras->SetMatchStart();
    }
    SoundManager::Instance()->Play(MusicOf(game.Current()), SoundManager::SoundType::Music, true);

    if (IsOnline(game)) {
        // Whoever returns with it still set has its records in the match already. The camera and the music above are
        // theirs all the same, or they would come back to a silent match.
        if (OwnProperty<bool>(RoomKeys::PLAYERDATASET_KEY)) return;
        // Marks the records as sent, so the check above stops this player from sending them again
        // after a reconnect.
        RoomProperties::SetPlayerProperty(RoomKeys::PLAYERDATASET_KEY, true);
    }
    // A replay only watches.
    SendPlayerData(game, game.IsReplay() || RoomOfMatch().IsSpectator());
}

void CustomCallbacks::SendStartCommand(MatchGame& game) {
    if (IsOnline(game) && !handshake_.isReconnect) RoomProperties::SetRoomProperty(RoomKeys::GAMERUNNING_KEY, true);
    game.SendCommand(Simulation::StartMatchCommand{});
    LogStartCommand(game);
    if (game.Current().IsTutorial()) {
        game.SendCommand(Simulation::SetTutorialPhaseCommand{Config::Instance()->TutorialPhase});
    }
}

void CustomCallbacks::StopTimer() {
    // Emptying the id makes a second call harmless, such as the one in OnGameDestroyed after a
    // normal start.
    if (handshake_.timerID) SceneTimer::Instance()->Stop(*std::exchange(handshake_.timerID, std::nullopt));
}

void CustomCallbacks::OnUpdateView(MatchGame& game) {
    // If the target has no robot, the prediction area stays where it was last set.
    if (const Simulation::VuzoraVad* robot = game.Current().GetVuzoraVad(LittleGuy::CurrentPredictionTarget())) {
        game.SetPredictionArea(robot->Position(), lockstep::FP::FromFloat(Config::Instance()->CullingRadius));
    }
}

void CustomCallbacks::OnGameDestroyed(MatchGame& game) {
    LogInfo("On Game Destroyed");
    StopTimer();
    // A start that ends before its scene is there.
    RestoreLoadingPriority();
    // Comes after the timer and the loading priority are dealt with, as both are read from here.
    handshake_ = {};
    FrameSetup::Instance()->ResetLoadGameSetup();
    Events::Instance()->FireOnMatchGameDestroyed();
    LittleGuy::CurrentPredictionTarget() = {};
    for (const Layer layer : {Layer::TouchControls, Layer::Pause}) {
        // A change still waiting in the queue is dropped first, so it cannot follow the hide.
        UIManager::Instance()->CancelQueued(layer);
        HideLayer(layer, 0);
    }

    if (!game.IsReplay()) {
        AppState<MobileAnalytics>().LogEvent("match_end", {{"frameCount", game.Current().Number()}});
        // Read before the property is cleared in the next line, because it decides whether the
        // replay is saved.
        const bool wasSpectator = RoomOfMatch().IsSpectator();
        RoomProperties::SetPlayerProperty(RoomKeys::SPECTATOR_KEY, false);
        if (!wasSpectator) MatchReplay::TrySaveReplay(game);
    }
    // Cleared at the very end, so listeners of OnMatchGameDestroyed can still tell that a replay
    // was running.
    IsReplay() = false;
}

void CustomCallbacks::RestoreLoadingPriority() {
    // Restores once and then forgets the value, so the call in OnGameDestroyed does not overwrite
    // a priority set after the scene was loaded.
    if (const auto before = std::exchange(handshake_.loadingBefore, std::nullopt)) {
        Scenes::Instance().SetBackgroundLoadingPriority(*before);
    }
}

// Leaves the room and returns to the main menu whatever the reason was; the player sees one
// general warning.
void CustomCallbacks::OnGameFailed(const std::string&) {
    Realtime().LeaveRoom();
    UIManager::Instance()->HideAll();
    ShowLayer(Layer::Main, 0);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu, 0);
    ToastNotificationsManager::Instance()->ShowWarning(Wording::Of("ToastNotifications/MatchFailed"));
}

}  // namespace fizzwick
