#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "base/log.h"
#include "drive/faults.h"
#include "drive/screen.h"
#include "engine/host/headless_host.h"
#include "engine/render/bitmap.h"
#include "engine/scene/app.h"
#include "support/temp_folder.h"

namespace fizzwick {

class Recorder;
class Renderer;

namespace Simulation {
enum class GameMode : int32_t;
struct RuntimeConfig;
}  // namespace Simulation

struct DriverOptions {
    /// Without a data folder, a temporary one serves until the driver goes.
    HostSettings host{};
    Resolution size{};
    GameOptions game{};
    /// Called before each start, to play the world: `host.web`, the time zone, stored preferences.
    std::function<void(HeadlessHost&)> prepareHost{};
    /// Takes the place of `AssembleGame`, for a test that wants only a part of the game.
    std::function<void(App&)> assemble{};
    /// Lets the rest of the world keep up. See OnlineGames.
    std::function<void()> afterFrame{};
    /// Between the game and its backend.
    FaultOptions faults{};
    /// Signing in on the game's own server makes the account a long-time player's. See MakeVeteran.
    bool veteran = false;
};

/// Plays the whole game without a window, through the same events and hit tests as a person. What cannot be done, and
/// any error in the log that was not allowed, throws an Error. See docs/driver.md.
///
///     Driver game;
///     game.Wait("Main");
///     game.Click("Main/Container/Settings");
///     game.Expect("Language");
class Driver {
public:
    /// How long a layer may take to come or go, and how long anything else may take, in seconds.
    static constexpr double kLayerPatience = 30;
    static constexpr double kPatience = 3;

    /// The game starts with the first thing that is asked of it.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    App& GetApp();
    HeadlessHost& GetHost();
    /// A change takes effect at the next start.
    DriverOptions& Options() { return options_; }

    /// Ends the game as quitting does. The next thing asked of it starts it again, on the same data folder.
    void Stop();
    bool IsRunning() const { return app_ != nullptr; }
    bool HasQuit() const { return app_ && app_->QuitRequested(); }

    // Time. A frame lasts as long as the game's target frame rate says.

    void Frame();
    void Run(double seconds);
    /// Runs frames until `done`, for at most that long. Tells whether it came true.
    bool RunUntil(const std::function<bool()>& done, double seconds = kPatience);
    /// Moves the date on without running frames.
    void Skip(double seconds);

    // Looking. Each gives the game a moment.

    void Wait(std::string_view layer, double seconds = kLayerPatience) { AwaitLayer(layer, true, seconds); }
    void Gone(std::string_view layer, double seconds = kLayerPatience) { AwaitLayer(layer, false, seconds); }
    bool IsShown(std::string_view layer);
    /// Whether some visible text contains this one, now.
    bool Shows(std::string_view text);
    void Expect(std::string_view text, double seconds = kPatience);
    void ExpectAbsent(std::string_view text, double seconds = kPatience);
    void ExpectFocus(std::string_view target);
    std::string Describe() { return DescribeScreen(GetApp()); }
    Bitmap Picture();
    void Shot(const std::filesystem::path& file) { Picture().SavePng(file); }
    /// Pictures to an .ogv file, or sound to a .wav file, until `Cut` or `Stop`.
    void Record(const std::filesystem::path& file);
    void Cut();

    // Acting. A target is the end of a visible widget's path, or its whole text in double quotes; "#2" after either
    // picks the second that fits.

    void Click(std::string_view target) { ClickAt(PointAt(target)); }
    void ClickAt(Vec2 point);
    /// Stirs the mouse beside the screen: the game may ignore the pointer while keys or a pad are in use.
    void WakeMouse();
    /// Moves the mouse onto the target, and tells where that is.
    Vec2 PointAt(std::string_view target);
    void Drag(std::string_view target, Vec2 by);
    /// Positive notches go down.
    void Scroll(std::string_view target, float notches);
    void Touch(Vec2 point, double seconds = 0);
    void Type(std::string_view text);
    /// The keys go down in order, and come up together.
    void PressKeys(const std::vector<Key>& keys, double seconds = 0);
    void PressKey(Key key, double seconds = 0) { PressKeys({key}, seconds); }
    /// Pads count from 1, and are plugged in when first used.
    void PressPad(int pad, PadControl control, double seconds = 0);
    void Plug(int pad);
    void Unplug(int pad);

    // Matches without the menus.

    /// Starts a match on this device in an arena of assets/arenas/, and runs until its scene has loaded. `adjust` may
    /// change the rules first.
    void StartMatch(std::string_view arena, Simulation::GameMode mode = {},
                    const std::function<void(Simulation::RuntimeConfig&)>& adjust = {});
    /// Runs until the robots may move in the next round.
    void AwaitRound();
    /// From before its first round until the match is over: the player opens each round by standing on a bomb.
    void LoseMatch();
    /// As the lobby does before a match, for a test that starts its own session.
    void CloseMenus();
    // Past the start screen.

    /// Accepts the terms, if it asks for that.
    void Consent();
    /// Until the first screen is free: for a new device by way of Start, skipping the trailer.
    void SignIn();
    void StartOffline();

    // The server, and the way to it.

    /// From now on, one backend answer in so many fails or comes late.
    void SetFaults(const FaultOptions& faults);
    /// Stops the game's own server, or the one that it shares with others, as a server that is shut down; or starts it
    /// again on the same data. The game's own stays stopped when the game starts again.
    void StopServer();
    void StartServer();

    // The data folder.

    /// The driven game's, made on first use when the options name none.
    std::filesystem::path DataFolder();
    /// How Damage spoils a file: its start turns to rubbish, it is cut to nothing, or a file of rubbish stands where
    /// the game has written none.
    enum class Spoil { Start, Empty, New };
    /// Stops the game, and spoils a file of its data folder as a failing disk would. The next thing asked of the game
    /// starts it again.
    void Damage(const std::filesystem::path& file, Spoil spoil = Spoil::Start);
    /// From now on, every file that the game opens for writing in its data folder fails with this errno: ENOSPC for a
    /// full disk, EROFS for a read-only one, and 0 for neither. Its own server's database sees it from the next start.
    void SetDiskError(int error);

    // The log.

    /// From now on, errors that contain this text are expected.
    void Allow(std::string text) { allowed_.push_back(std::move(text)); }
    /// Waits for a line with this text, logged since the last one that was waited for.
    void ExpectLogged(std::string_view text);

private:
    void Start();
    void ThroughFaults(ServiceLinkOptions& link);
    void KeepServerStopped();
    void CheckLog();
    void AwaitOpening();
    void BecomeVeteran();
    void Hold(const std::vector<InputEvent>& down, const std::vector<InputEvent>& up, double seconds);
    void AwaitLayer(std::string_view layer, bool shown, double seconds);
    std::vector<VisibleWidget> Find(std::string_view target);
    std::string Obstacle(std::string_view target);
    bool IsOnRealTime() const;

    DriverOptions options_;
    LogCapture log_;
    std::vector<std::string> allowed_;
    std::vector<std::string> logged_;
    std::optional<TempFolder> dataFolder_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Recorder> recorder_;
    std::set<int> pads_;
    FaultPlan faults_;
    bool serverStopped_ = false;
    int diskError_ = 0;
    SystemClock wallClock_;
    Duration lastFrameAt_{};
};

}  // namespace fizzwick
