#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/session/match_game.h"

namespace fizzwick {

class EntityViewRegistry;

struct GameParameters {
    Simulation::RuntimeConfig runtimeConfig;
    /// Multiplayer plays in the realtime client's room.
    SessionMode mode = SessionMode::Local;
    /// To go on from a frame rather than from the start.
    std::optional<lockstep::Snapshot> snapshot{};
};

/// Runs one session at a time: steps it in every frame, loads its map scene, has its entities shown and calls the hooks
/// of SessionCallbacks. See docs/match.md.
class SessionRunner : public SceneSingleton<SessionRunner> {
public:
    /// Empty without a session. One that was shut down counts until it is destroyed.
    static Ref<SessionRunner> Default();

    /// The session begins in the next frame, and a running one is shut down. It takes a player index for each local
    /// player, or a single one for a spectator.
    static void StartGame(std::string clientId, int playerCount, GameParameters parameters);

    /// The same with every choice left to the caller: `StartGame(lockstep::StartParameters::ForReplay(replay))`.
    static void StartGame(lockstep::StartParameters parameters);

    /// Stops the session now and destroys it at the end of the frame. False when there was none to stop.
    static bool ShutdownAll();

    /// What sessions run with, unless they bring their own.
    static const lockstep::SessionConfig& DefaultSessionConfig();

    /// From 0 to 1 while the map scene loads.
    static std::optional<float> MapLoadProgress();

    /// Null until the session has started, which online takes a round trip.
    MatchGame* Game() const { return game_ && game_->HasStarted() ? game_.get() : nullptr; }
    SessionMode Mode() const { return game_ ? game_->Mode() : waiting_.value().mode; }

    void Describe(Fields& fields) override;

private:
    enum class Stage { Starting, LoadingMap, WakingViews, Playing, Stopped };

    void OnEnable() override;
    void Step();
    void Begin();
    void LoadMap();
    void AwaitMap();
    void AfterTick(const lockstep::FrameBase& frame);
    void ShowFrame();
    void Fail(const std::string& reason);
    bool Stop();
    Routine DestroyAtEndOfFrame();

    std::optional<lockstep::StartParameters> waiting_;
    std::unique_ptr<MatchGame> game_;
    Stage stage_ = Stage::Stopped;
    std::string mapScene_;
    std::shared_ptr<SceneRequest> mapRequest_;
    Ref<EntityViewRegistry> views_;
};

}  // namespace fizzwick
