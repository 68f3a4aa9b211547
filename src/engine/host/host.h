#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "engine/host/file_problem.h"
#include "engine/host/input_event.h"
#include "engine/host/local_time.h"
#include "engine/host/platform.h"
#include "engine/host/preferences.h"
#include "engine/host/web_request.h"

namespace fizzwick {

class App;

/// In pixels.
struct Resolution {
    int width = 1280;
    int height = 720;

    Vec2 ToVec2() const { return {width, height}; }
    auto operator<=>(const Resolution&) const = default;
};

/// What is fixed about a run of the game.
struct HostSettings {
    /// Made if need be.
    std::filesystem::path dataFolder{};
    /// The command line, without the program's name.
    std::vector<std::string> arguments{};
    Platform platform = Platform::Linux;
    /// A developer's run, with the debug tools and without the version check.
    bool isEditor = false;
    /// A build for the team rather than for players: its scenes carry the debug tools. The editor is one.
    bool isDevelopmentBuild = false;
};

/// The world outside the game. Nothing else reads the clock, the machine or the player's hands, so the same game runs
/// in a window (`WindowHost`) and, on virtual time, in a test (`HeadlessHost`). It outlives its App.
class Host {
public:
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The current App's.
    static Host& Current();

    // The device.

    Platform GetPlatform() const { return settings_.platform; }
    std::string PlatformName() const;
    bool IsMobile() const;
    bool IsEditor() const { return settings_.isEditor; }
    bool IsDevelopmentBuild() const { return settings_.isDevelopmentBuild || settings_.isEditor; }
    const std::vector<std::string>& Arguments() const { return settings_.arguments; }
    const std::filesystem::path& DataFolder() const { return settings_.dataFolder; }

    /// Why nothing can be kept in the data folder in this run (it is read-only, or the disk is full), as found at the
    /// start; none when it can. Then the game writes nothing there: it logs to standard error alone, and what changes
    /// is kept until the game ends.
    const std::optional<WriteProblem>& DataFolderProblem() const { return dataFolderProblem_; }

    /// What went wrong with the player's files, oldest first, for the game to tell: taking them empties the list.
    /// Any thread may report one.
    std::vector<FileProblem> TakeFileProblems();
    void ReportFileProblem(FileProblem problem);

    /// 64 random hex digits, kept in the data folder: two folders are two devices. It signs the player in, so it is
    /// never to be logged or shown. A damaged one is set aside and the device starts afresh, as a new guest; one that
    /// cannot be written lasts as long as the game.
    const std::string& DeviceId();
    virtual std::string DeviceName() const = 0;

    /// The system's language, as in "de".
    virtual std::string LanguageCode() const = 0;

    Preferences& GetPreferences() { return preferences_; }
    /// For secrets: a file that only its owner can read.
    Preferences& Credentials() { return credentials_; }

    // Time.

    virtual const Clock& GetClock() const = 0;
    UtcTime Now() const { return GetClock().Now(); }

    /// How far the local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
    LocalTime ToLocal(UtcTime time) const;
    LocalTime LocalNow() const { return ToLocal(Now()); }

    // The screen.

    /// What is drawn to. On a high-DPI display it is larger than the window's size in points.
    virtual Resolution ScreenSize() const = 0;
    /// What the display offers, smallest first, each once.
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual void SetResolution(Resolution size) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    /// Whether the display is kept from going to sleep.
    virtual void KeepScreenAwake(bool awake) = 0;

    /// Frames a second; 0 follows the display.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = std::max(rate, 0); }

    /// Makes this host's GL ES 3 context current, creating it on first use. Its framebuffer 0 is `ScreenSize()` large.
    /// Throws Error when the machine has none.
    virtual void UseGl() = 0;

    // The player.

    /// What happened since the last call, oldest first. Game code reads `RawInput`, not this.
    virtual std::vector<InputEvent> PollInput() = 0;

    /// What is printed on a key in the player's layout: "Z" for `Key::Y` in Germany.
    virtual std::string KeyLabel(Key key) const;

    /// On while a text field is edited, for the system's input method and on-screen keyboard. Plain typing is reported
    /// either way. `field` is in screen pixels.
    virtual void BeginTextEntry(Rect field) = 0;
    virtual void EndTextEntry() = 0;
    /// Whether the system shows a keyboard of its own for `BeginTextEntry`.
    virtual bool HasScreenKeyboard() const { return false; }

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    // The rest of the world.

    /// Shows a web page in the system's browser. Anything but an http or https address is refused, with a warning.
    bool OpenUrl(std::string_view url);

    /// Game code uses `Web`, not this.
    virtual std::unique_ptr<WebTransfer> StartTransfer(const WebRequest& request) = 0;

protected:
    /// A data folder that cannot be made or written is a `DataFolderProblem`.
    explicit Host(HostSettings settings);

    virtual bool LaunchBrowser(const std::string& url) = 0;

private:
    HostSettings settings_;
    std::optional<WriteProblem> dataFolderProblem_;
    std::mutex fileProblemsMutex_;
    std::vector<FileProblem> fileProblems_;
    Preferences preferences_;
    Preferences credentials_;
    std::string deviceId_;
    int targetFrameRate_ = 0;
};

/// The text of assets/resources/NAME.json, as for "OfflineMode/TitleData". Throws Error without one.
std::string LoadTextResource(std::string_view name);

/// Delivers web answers and keeps the preferences saved.
void InstallHost(App& app);

}  // namespace fizzwick
