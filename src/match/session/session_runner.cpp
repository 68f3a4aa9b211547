/*
 * Carries one session from its start parameters to its destruction, in stages that are stepped
 * once a frame. StartGame only stores the parameters; the next Step builds the game from them.
 * Once the game starts, it is paused while its map scene loads, the views get a frame to start in,
 * and then it plays. The game's events come back through the handlers set in Begin, which pass
 * them on to the hooks of SessionCallbacks. Stopping has two parts: the game shuts down at once,
 * but its frames, views and scene last until the end of the frame.
 */
#include "match/session/session_runner.h"

#include "engine/scene.h"
#include "framework/assets/asset_wrappers.h"
#include "framework/net/realtime.h"
#include "match/session/entity_view_registry.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/match_room.h"
#include "match/session/session_callbacks.h"
#include "match/session/session_input.h"

namespace fizzwick {
namespace {

lockstep::PlayerInput Poll(PlayerRef player) {
    const Ref<SessionInput> input = SessionInput::Current();
    return input ? input->PollInput(player) : lockstep::PlayerInput();
}

// Fills in the direction alone and does not call PollInput, which is meant to be asked once for
// each tick, while this serves a guess for drawing.
lockstep::PlayerInput Peek(PlayerRef player) {
    const Ref<SessionInput> input = SessionInput::Current();
    return input ? SessionInput::Repeatable({.Direction = input->PeekDirection(player)}) : lockstep::PlayerInput();
}

}  // namespace

Ref<SessionRunner> SessionRunner::Default() {
    const Ref<SessionRunner> runner = Existing();
    // The component by itself does not count: it must hold a game or a start that waits for the
    // next Step.
    return runner && (runner->game_ || runner->waiting_) ? runner : nullptr;
}

void SessionRunner::StartGame(std::string clientId, int playerCount, GameParameters parameters) {
    lockstep::StartParameters start{
        .mode = parameters.mode,
        .clientId = std::move(clientId),
        .config = SimulationAssets()->Find(Simulation::kSimulationConfig)->SessionFor(playerCount),
        .runtimeConfig = parameters.runtimeConfig.ToByteArray(),
        .snapshot = std::move(parameters.snapshot)};
    if (start.mode == SessionMode::Multiplayer) {
        start.link = Realtime().MatchLink();
        start.spectator = RoomOfMatch().IsSpectator();
    }
    const int localPlayers = static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
    // A spectator asks for one player whatever the local list holds. Otherwise an empty list still
    // gives 1, and a list of three gives 3.
    start.localPlayerCount = start.spectator ? 1 : std::max(1, localPlayers);
    StartGame(std::move(start));
}

void SessionRunner::StartGame(lockstep::StartParameters parameters) {
    // Has to come first, since it also drops parameters that are still waiting and would take the
    // new ones with them.
    ShutdownAll();
    Instance()->waiting_ = std::move(parameters);
}

bool SessionRunner::ShutdownAll() {
    const Ref<SessionRunner> runner = Default();
    if (!runner) return false;
    // A start that has not begun yet is cancelled too, and makes the result true even if Stop
    // finds nothing to do.
    const bool wasWaiting = std::exchange(runner->waiting_, std::nullopt).has_value();
    return runner->Stop() || wasWaiting;
}

const lockstep::SessionConfig& SessionRunner::DefaultSessionConfig() {
    return SimulationAssets()->Find(Simulation::kSimulationConfig)->Session;
}

std::optional<float> SessionRunner::MapLoadProgress() {
    const Ref<SessionRunner> runner = Default();
    return runner && runner->mapRequest_ ? std::optional(runner->mapRequest_->progress) : std::nullopt;
}

void SessionRunner::Describe(Fields& fields) {
    fields.Needs<EntityViewRegistry>();
}

void SessionRunner::OnEnable() {
    views_ = Get<EntityViewRegistry>();
    // After the UI has had the frame's input, and before any component updates.
    Listen(App::Current().On(Phase::Interact), &SessionRunner::Step);
}

void SessionRunner::Step() {
    // A stopped game stays in game_ until the end of its frame, so a new start is held back until
    // the old session is gone.
    if (!game_ && waiting_) Begin();
    if (stage_ == Stage::Stopped) return;

    auto& hooks = AppState<SessionCallbacks::Hooks>();
    // Stands before AwaitMap on purpose: the stage that AwaitMap sets is then acted on in the next
    // Step, which gives the views their frame.
    if (stage_ == Stage::WakingViews) {
        stage_ = Stage::Playing;
        mapRequest_.reset();
        game_->SetPaused(false);
        hooks.sceneLoadDone.Raise(*game_);
    }
    if (stage_ == Stage::LoadingMap) AwaitMap();

    game_->Update(FromSeconds(game_->Mode() == SessionMode::Multiplayer ? Time::RealDelta() : Time::Delta()));
    // The handlers from Begin may have changed the stage during the update, so it is looked at
    // again before anything is shown.
    if (stage_ != Stage::Playing) return;
    ShowFrame();
    hooks.updateView.Raise(*game_);
}

void SessionRunner::Begin() {
    // Taking the parameters out of waiting_ keeps Step from beginning the same session again once
    // this game is destroyed.
    game_ = std::make_unique<MatchGame>(Simulation::CreateGameFactory(SimulationAssets()),
                                        *std::exchange(waiting_, std::nullopt), AppState<lockstep::EventHandlers>());
    stage_ = Stage::Starting;
    game_->pollInput = Poll;
    // In both handlers the map is requested before the hook is raised, so listeners find the game
    // paused and the load under way.
    game_->OnGameStart.Subscribe(this, [this] {
        LoadMap();
        AppState<SessionCallbacks::Hooks>().gameStart.Raise(*game_);
    });
    game_->OnGameStartFromSnapshot.Subscribe(this, [this](int frameNumber) {
        LoadMap();
        AppState<SessionCallbacks::Hooks>().gameStartFromSnapshot.Raise(*game_, frameNumber);
    });
    game_->OnSimulateFinished.Subscribe(this, &SessionRunner::AfterTick);
    game_->OnFailed.Subscribe(this, &SessionRunner::Fail);
}

void SessionRunner::LoadMap() {
    game_->SetPaused(true);
    stage_ = Stage::LoadingMap;
    mapScene_ = game_->MapScene();
    mapRequest_ = Scenes::Instance().Load(mapScene_, SceneMode::Additive);
}

void SessionRunner::AwaitMap() {
    // A missing request counts as finished; the search for the scene then decides whether the
    // session can go on.
    if (mapRequest_ && !mapRequest_->done) return;
    const Ref<Node> scene = Scenes::Instance().Find(mapScene_);
    if (!scene) return Fail("the arena could not be loaded");

    // The session stays paused for this frame, in which the views start, so that they hear its first events.
    stage_ = Stage::WakingViews;
    Scenes::Instance().SetActive(*scene);
    views_->Open(scene->AddChild("Entities"));
    views_->CreateViews(game_->Current());
}

void SessionRunner::AfterTick(const lockstep::FrameBase& frame) {
    const auto& typed = static_cast<const Simulation::Frame&>(frame);
    // So that the tick's events find their views. Online a verified frame lies in the past of what is shown.
    if (game_->Mode() != SessionMode::Multiplayer) views_->CreateViews(typed);
    AppState<SessionCallbacks::Hooks>().simulateFinished.Raise(*game_, typed);
}

// Hands the views the current frame, a guess at the next one steered by Peek, and how far time has
// got between the two.
void SessionRunner::ShowFrame() {
    const auto& next = static_cast<const Simulation::Frame&>(game_->GuessNextFrame(Peek));
    views_->Show(game_->Current(), next, static_cast<float>(game_->TickFraction()));
}

void SessionRunner::Fail(const std::string& reason) {
    // Stopping first lets a listener start a new session from the hook: its parameters then wait
    // until this game is destroyed.
    Stop();
    AppState<SessionCallbacks::Hooks>().gameFailed.Raise(reason);
}

bool SessionRunner::Stop() {
    // A second call finds Stopped already set and returns false, so each game is shut down and
    // destroyed once.
    if (std::exchange(stage_, Stage::Stopped) == Stage::Stopped) return false;
    game_->Shutdown();
    if (mapRequest_) std::exchange(mapRequest_, nullptr)->cancelled = true;
    StartRoutine(DestroyAtEndOfFrame());
    return true;
}

Routine SessionRunner::DestroyAtEndOfFrame() {
    co_await EndOfFrame();
    // A game that never started goes without the hook. The order matters: listeners may still read
    // the game, the views close before the scene that holds their nodes, and game_ is emptied
    // last, which allows Step to begin a waiting session.
    if (game_->HasStarted()) AppState<SessionCallbacks::Hooks>().gameDestroyed.Raise(*game_);
    views_->Close();
    Scenes::Instance().UnloadNow(std::exchange(mapScene_, {}));
    game_.reset();
}

}  // namespace fizzwick
