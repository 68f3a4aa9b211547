// The driver's life, its time and its watch on the log. Looking and acting are in driver_senses.cpp and
// driver_hands.cpp.

#include "drive/driver.h"

#include <algorithm>
#include <thread>

#include "backend/play_fab_manager.h"
#include "base/error.h"
#include "base/text.h"
#include "drive/recorder.h"
#include "engine/render/renderer.h"

namespace fizzwick {
namespace {

constexpr int kUsualFrameRate = 60;

/// The virtual date is kept with the data, so that it never runs backwards under a saved game.
constexpr const char* kDateFile = "driver_date";

// Reads back the tick count that Stop wrote. With no file, or one that holds no number, the clock
// keeps the host's own date.
void RestoreDate(HeadlessHost& host) {
    const std::filesystem::path file = host.DataFolder() / kDateFile;
    if (!std::filesystem::exists(file)) return;
    if (const auto ticks = ParseNumber<Duration::rep>(ReadTextFile(file))) host.clock.SetNow(UtcTime(Duration(*ticks)));
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // The exit button announces itself at the level of an error.
    Allow("Game Quit!");
}

Driver::~Driver() {
    // An empty entry is contained in any text, so CheckLog finds nothing unexpected during this
    // last stop.
    allowed_.emplace_back();  // Whoever cares about the last errors calls Stop.
    try {
        Stop();
    } catch (const std::exception& error) {
        LogWarning("[Driver] {}", error.what());
    }
}

// Starts the game on first use and again after Stop. The app is made current on each call, as
// another one may have been current since.
App& Driver::GetApp() {
    if (!app_) Start();
    app_->MakeCurrent();
    return *app_;
}

HeadlessHost& Driver::GetHost() {
    GetApp();
    return *host_;
}

// The temporary folder is a member and is made only once, so a game that is stopped and started
// again finds its files.
std::filesystem::path Driver::DataFolder() {
    if (!options_.host.dataFolder.empty()) return options_.host.dataFolder;
    return (dataFolder_ ? *dataFolder_ : dataFolder_.emplace()).Path();
}

void Driver::Start() {
    HostSettings settings = options_.host;
    settings.dataFolder = DataFolder();
    SimulateWriteError(settings.dataFolder, diskError_);
    host_ = std::make_unique<HeadlessHost>(settings, options_.size);
    // There is no app yet, so the server's URL alone decides this.
    if (IsOnRealTime()) {
        host_->clock.SetNow(wallClock_.Now());
        host_->web = nullptr;
    } else {
        RestoreDate(*host_);
    }
    // Comes after the clock and `web` are set, so the caller's changes have the last word.
    if (options_.prepareHost) options_.prepareHost(*host_);

    app_ = std::make_unique<App>(*host_);
    // A copy, because ThroughFaults moves the network hook out of what it is given; options_ must
    // keep its own for the next start.
    GameOptions game = options_.game;
    game.services.virtualTime = true;
    ThroughFaults(game.services);
    options_.assemble ? options_.assemble(*app_) : AssembleGame(*app_, game);
    KeepServerStopped();
    // Time spent on assembling must not count towards the first frame. That frame calls GetApp,
    // which does not start again because app_ is already set.
    lastFrameAt_ = wallClock_.Elapsed();
    Frame();
}

// Takes things down in order of dependence: the recording is saved while the app still runs, the
// renderer goes while GL is current, and the app goes before the host it was built on. The pads
// are forgotten because the next host knows none of them. The log is checked last, so an error
// there is thrown when everything is already down.
void Driver::Stop() {
    if (!host_) return;
    Cut();
    if (renderer_) host_->UseGl();
    renderer_.reset();
    app_.reset();
    pads_.clear();
    const std::filesystem::path folder = host_->DataFolder();
    const UtcTime now = host_->Now();
    host_.reset();
    // The driver's own file is written on a sound disk, once the game has written its last.
    SimulateWriteError(folder, 0);
    ReplaceFile(folder / kDateFile, std::to_string(now.time_since_epoch().count()));
    CheckLog();
}

void Driver::Damage(const std::filesystem::path& file, Spoil spoil) {
    Stop();
    const std::filesystem::path path = DataFolder() / file;
    // The path is normalized before the test, so "a/../b" passes as "b" while "../b" is refused.
    if (file.is_absolute() || file.lexically_normal().string().starts_with("..")) {
        throw Error("{} is not in the data folder", file.string());
    }
    const bool there = std::filesystem::is_regular_file(path);
    if (spoil == Spoil::New && there) throw Error("{} is already in the data folder", file.string());
    if (spoil != Spoil::New && !there) throw Error("there is no file {} in the data folder", file.string());
    std::string content = spoil == Spoil::Empty ? std::string()
                          : spoil == Spoil::New ? std::string(64, ' ')
                                                : ReadTextFile(path);
    constexpr std::string_view kRubbish = "\x9d\x04rubbish\xff";
    // At most the first 512 bytes change and the length stays the same: a file of 2000 bytes keeps
    // its last 1488.
    for (std::size_t i = 0; i < std::min<std::size_t>(content.size(), 512); ++i)
        content[i] = kRubbish[i % kRubbish.size()];
    ReplaceFile(path, content);
}

void Driver::SetDiskError(int error) {
    diskError_ = error;
    SimulateWriteError(DataFolder(), error);
}

// A server URL means real time, unless the backend exists and is in offline mode. The answer can
// therefore change while the game runs.
bool Driver::IsOnRealTime() const {
    if (options_.game.services.serverUrl.empty()) return false;
    const Ref<PlayFabManager> backend = app_ ? PlayFabManager::Existing() : nullptr;
    return !backend || !backend->IsOfflineMode;
}

void Driver::Frame() {
    App& app = GetApp();
    const int rate = host_->TargetFrameRate();
    Duration step = FromSeconds(1.0 / (rate > 0 ? rate : kUsualFrameRate));
    if (IsOnRealTime()) {
        // Sleeps for what is left of the frame, then takes the time that really passed as the
        // step. At 60 frames a second, if 40 ms have gone by since the last mark, the sleep
        // returns at once and the step is 40 ms.
        std::this_thread::sleep_for(lastFrameAt_ + step - wallClock_.Elapsed());
        step = wallClock_.Elapsed() - lastFrameAt_;
        lastFrameAt_ += step;
    }
    host_->clock.Advance(step);
    // After a quit the app no longer steps, but the clock and the callbacks go on, so waits still
    // run out.
    if (!app.QuitRequested()) app.Step(static_cast<float>(ToSeconds(step)));
    if (recorder_) recorder_->Update();
    if (options_.afterFrame) options_.afterFrame();
    // The callback may have made another app current.
    app.MakeCurrent();
    CheckLog();
}

void Driver::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // Frames last whole microseconds, so thirty at 30 a second fall just short of one.
    constexpr Duration kRounding = std::chrono::milliseconds(1);
    const Clock& clock = GetHost().clock;
    // On real time, one frame that loads a scene must not use up all the patience.
    constexpr Duration kLongestCounted = std::chrono::milliseconds(100);
    // At 30 frames a second a frame is 33333 µs, so thirty make 999990 µs. Asked for one second,
    // `left` starts at 999000 µs and is used up by the thirtieth frame; without the allowance a
    // 31st would run.
    Duration left = FromSeconds(seconds) - kRounding;
    // The condition is tested before any frame, so one that already holds costs no time, and with
    // zero seconds it is tested just once.
    while (!done()) {
        if (left <= Duration::zero()) return false;
        const Duration before = clock.Elapsed();
        Frame();
        const Duration step = clock.Elapsed() - before;
        left -= IsOnRealTime() ? std::min(step, kLongestCounted) : step;
    }
    return true;
}

void Driver::Skip(double seconds) {
    if (IsOnRealTime()) throw Error("a shared server keeps the real date");
    GetHost().clock.SetNow(GetHost().Now() + FromSeconds(seconds));
    Frame();
}

Bitmap Driver::Picture() {
    GetHost().UseGl();
    // Made only when a picture is first wanted, and kept until Stop. GetHost above has started the
    // game, so app_ is set.
    if (!renderer_) renderer_ = std::make_unique<Renderer>(*app_);
    const Resolution size = host_->ScreenSize();
    Bitmap picture = renderer_->Capture(size.width, size.height);
    CheckLog();
    return picture;
}

void Driver::Record(const std::filesystem::path& file) {
    Cut();
    recorder_ = std::make_unique<Recorder>(GetApp(), file, [this] { return Picture(); });
}

void Driver::Cut() {
    // Moved out first, so recorder_ is empty even if Save throws, and a later Stop does not save
    // it again.
    if (const std::unique_ptr<Recorder> recorder = std::move(recorder_)) recorder->Save();
}

// Stores every new line before it throws, so the lines after an unexpected error are not lost to
// ExpectLogged. Only the first such error is reported.
void Driver::CheckLog() {
    std::optional<std::string> unexpected;
    for (LogLine& line : log_.Take()) {
        const auto covers = [&](const std::string& allowed) { return Contains(line.text, allowed); };
        if (!unexpected && line.level == LogLevel::Error && std::ranges::none_of(allowed_, covers))
            unexpected = line.text;
        logged_.push_back(std::move(line.text));
    }
    if (unexpected) throw Error("unexpected error in the log: {}", *unexpected);
}

void Driver::ExpectLogged(std::string_view text) {
    const auto takeUpToIt = [&] {
        CheckLog();
        const auto line = std::ranges::find_if(logged_, [&](const auto& logged) { return Contains(logged, text); });
        if (line == logged_.end()) return false;
        // Drops the match and all before it. After A, B and C, waiting for B leaves only C, and a
        // wait for A then needs a new A.
        logged_.erase(logged_.begin(), line + 1);
        return true;
    };
    if (!RunUntil(takeUpToIt)) throw Error("\"{}\" was not logged", text);
}

}  // namespace fizzwick
