#include "debug/debug_play.h"

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/pools/object_pool.h"
#include "framework/session/match_game.h"
#include "match/session/custom_callbacks.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/match_replay.h"
#include "match/session/session_runner.h"

namespace fizzwick {
namespace {

constexpr float kSpeedStep = 0.1f;
/// 1601 to 1970, in the 100 ns steps of a file time.
constexpr int64_t kFileTimeAtUnixEpoch = 116444736000000000;

}  // namespace

void LocalDebugRunner::OnEnable() {
    if (!RuntimeConfig) return LogWarning("The debug runner has no match configuration");
    const int localPlayers = static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
    const int players = RuntimeConfig->EnableBots ? Config::Instance()->CurrentPlayerCount : localPlayers;
    SessionRunner::StartGame("debug", players, {*RuntimeConfig});
}

void DebugplayManager::Describe(Fields& fields) {
    fields.Required("Runner", runner_);
    fields.Required("GameMode", gameMode_);
    fields.Required("MapPreset", mapPreset_);
}

// Before anything is enabled: the runner must not start a session, nor the gateway sign in, before the set-up.
void DebugplayManager::OnCreate() {
    runner_->SetEnabled(false);
    pManager_ = PlayFabManager::Instance();
    pManager_->SignInAtStart = false;
}

void DebugplayManager::OnStart() {
    StartRoutine(DebugStart());
}

Routine DebugplayManager::DebugStart() {
    runner_->SetEnabled(false);
    CustomCallbacks::IsReplay() = true;
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &DebugplayManager::Record);
    ObjectPool::Instance()->ForceInit();
    co_await Until([] { return ObjectPool::Instance()->Ready; });

    LocalRuntimePlayerManager::Instance()->SetEnabled(true);
    pManager_ = PlayFabManager::Instance();
    pManager_->InitOffline();
    if (const Ref<LocalDebugRunner> local = runner_.As<LocalDebugRunner>()) ConfigureRunner(*local);
    runner_->SetEnabled(true);
    co_await NextFrame();
}

void DebugplayManager::ConfigureRunner(LocalDebugRunner& runner) {
    Config& config = *Config::Instance();
    config.SetRuntimeConfig(gameMode_, *mapPreset_, true);
    if (!config.CurrentRuntimeConfig) return;
    // The bots' numbers are drawn from the seed, so they are drawn again from this one.
    config.CurrentRuntimeConfig->Seed = 0;
    config.SetBotNumbers();
    runner.RuntimeConfig = config.CurrentRuntimeConfig;
}

void DebugplayManager::Update() {
    const RawInput& input = RawInput::Current();
    if (!input.IsHeld(Key::LeftShift)) return;
    for (const Key key : {Key::Key1, Key::Key2, Key::Key3, Key::Key4}) {
        if (!input.WasPressed(key)) continue;
        if (const std::optional<float> scale = SpeedFor(key, Time::Scale())) UpdateTimeScale(*scale);
    }
}

std::optional<float> DebugplayManager::SpeedFor(Key key, float current) {
    switch (key) {
        case Key::Key1: return 1.f;
        // The engine runs no time backwards.
        case Key::Key2: return std::max(current - kSpeedStep, 0.f);
        case Key::Key3: return current + kSpeedStep;
        case Key::Key4: return 0.f;
        default: return std::nullopt;
    }
}

void DebugplayManager::UpdateTimeScale(float scale) {
    Time::SetScale(scale);
    LogInfo("changed timescale to: {}", scale);
}

void DebugplayManager::Record(const Simulation::EventRoundFinished& e) {
    if (!e.GameOver) return;
    const Ref<SessionRunner> runner = SessionRunner::Default();
    if (const MatchGame* game = runner ? runner->Game() : nullptr) {
        MatchReplay::TrySaveReplay(*game);
    } else {
        LogError("The match is over, but no session runs to save it from");
    }
}

// The gateway was made for this one offline match. What follows it is the game as it starts from the launch, with a
// gateway of its own: there is no editor here to end the run, and the scene would be left showing an arena that no
// match plays on.
void DebugplayManager::OnGameDestroyed(MatchGame& game) {
    SessionCallbacks::OnGameDestroyed(game);
    if (pManager_) pManager_->GetNode().DestroyNow();
    Scenes::Instance().Load(Scenes::NameAt(0));
}

std::filesystem::path FrameDumper::DumpFile(const std::filesystem::path& folder, UtcTime now) {
    const auto steps =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(now.time_since_epoch());
    return folder / fmt::format("dump{}.txt ", steps.count() + kFileTimeAtUnixEpoch);
}

void FrameDumper::OnSimulateFinished(MatchGame& game, const Simulation::Frame& frame) {
    SessionCallbacks::OnSimulateFinished(game, frame);
    if (!frame.IsVerified() || frame.Number() != kDumpedTick) return;
    LogInfo("dumped");
    const Host& host = Host::Current();
    ReplaceFile(DumpFile(host.DataFolder(), host.Now()), frame.DumpFrame());
}

}  // namespace fizzwick
