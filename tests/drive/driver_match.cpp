/*
 * Starts and plays matches by calling the game's own managers instead of clicking through menus.
 * StartMatch signs in if needed, clears the screen, sets up the rules and starts a session;
 * AwaitRound and LoseMatch then follow the match through the simulation's events. Each subscribes
 * before it runs frames, so that an event raised in those frames is not missed.
 */
#include "backend/play_fab_manager.h"
#include "drive/driver.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"

namespace fizzwick {
namespace {

/// Runs until the signal is raised.
template <class... Args>
bool Await(Driver& driver, Signal<Args...>& signal, double seconds) {
    struct Listener : Owner {};
    // The callback writes to a local variable, so the subscription is tied to a listener that
    // lives no longer than this call.
    const Listener listener;
    bool raised = false;
    signal.Subscribe(&listener, [&] { raised = true; });
    return driver.RunUntil([&] { return raised; }, seconds);
}

}  // namespace

void Driver::CloseMenus() {
    UIManager& ui = *UIManager::Instance();
    // Walks a copy, because hiding a layer may change the stack.
    for (const Layer layer : std::vector(ui.layerStack)) {
        if (layer == Layer::ToastNotifications) continue;
        ui.CancelQueued(layer);
        HideLayer(layer, 0);
    }
    if (ui.ActiveEnvironment != GameEnvironment::Default) ui.Switch(GameEnvironment::Default, 0);
}

void Driver::StartMatch(std::string_view arena, GameMode mode, const std::function<void(RuntimeConfig&)>& adjust) {
    AwaitOpening();
    if (!PlayFabManager::Instance()->IsOfflineMode) SignIn();  // A match needs the title data.
    // Long enough for the start-up to have shown whatever it shows.
    Run(1);
    CloseMenus();

    Config& config = *Config::Instance();
    const auto modeConfig = std::ranges::find(config.ModeConfigs, mode, &ModeConfig::GameMode);
    const GameplayStatus other = mode == GameMode::Tutorial ? GameplayStatus::Tutorial : GameplayStatus::Custom;
    // A mode with no entry in ModeConfigs falls back to the tutorial's status or to that of a
    // custom game.
    Events::Instance()->SetGameplayStatus(modeConfig == config.ModeConfigs.end() ? other : modeConfig->GameplayStatus);
    config.SetRuntimeConfig(mode, *ParseField<const MapPreset*>(arena), true);
    // Has to stand between SetRuntimeConfig, which fills in the rules, and StartGame, which is
    // given them.
    if (adjust) adjust(config.CurrentRuntimeConfig.value());

    const int localPlayers = static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
    SessionRunner::StartGame("driver",
                             config.CurrentRuntimeConfig->EnableBots ? config.CurrentPlayerCount : localPlayers,
                             {config.CurrentRuntimeConfig.value()});
    if (!Await(*this, Events::Instance()->OnMatchSceneLoadDone, kPatience)) throw Error("the match has not started");
}

void Driver::AwaitRound() {
    constexpr double kLongestRound = 600;
    // Makes the game current before the event below is looked up.
    GetApp();
    if (!Await(*this, SimulationEvent<Simulation::EventRoundStarted>(), kLongestRound)) {
        throw Error("no round has started");
    }
}

// Must be called before the first round starts, as a start that is already past is not noticed.
// The time limit applies to each wait for a round, not to the match as a whole.
void Driver::LoseMatch() {
    // The bots take minutes to settle it among themselves, and few frames make that cheaper.
    constexpr int kFrameRate = 10;
    constexpr double kLongestMatch = 3600;
    const int usualRate = GetHost().TargetFrameRate();
    GetHost().SetTargetFrameRate(kFrameRate);
    const Lifetime listening;
    bool roundStarted = false;
    bool over = false;
    SimulationEvent<Simulation::EventRoundStarted>().Subscribe(&listening, [&] { roundStarted = true; });
    SimulationEvent<Simulation::EventRoundFinished>().Subscribe(&listening, [&](const auto& e) { over = e.GameOver; });
    while (!over) {
        // The exchange clears the flag as it reads it, so each round start leads to one press of
        // Space.
        if (!RunUntil([&] { return over || std::exchange(roundStarted, false); }, kLongestMatch)) {
            throw Error("the match has not ended");
        }
        // The wait also ends when the match does, and then there is no round left to open.
        if (!over) PressKey(Key::Space);
    }
    GetHost().SetTargetFrameRate(usualRate);
}

}  // namespace fizzwick
