/*
 * Runs the game in a desktop window through SDL. Construction settles the data folder, then starts
 * video, opens the window and sets up input, and at last restores full screen from the
 * preferences. SDL places the window and the mouse in points while the engine counts in pixels, so
 * sizes and places are converted by the ratio of `SizeInPoints` to `ScreenSize`. Frame pacing
 * keeps its own clock state, and `PollInput` takes out the events meant for the host before the
 * rest are translated.
 */
#include "engine/host/window_host.h"

#include <unistd.h>

#include <ctime>
#include <set>
#include <thread>

#include "base/error.h"
#include "base/log.h"
#include "engine/host/sdl_input.h"
#include "engine/host/sdl_video.h"

namespace fizzwick {
namespace {

constexpr const char* kTitle = "Fizzwick Arena";
constexpr std::string_view kFullScreenKey = "FullScreen";
constexpr std::string_view kWithoutDisplay = "To run the game without a window, use fizzwick-drive.";
constexpr Resolution kSmallestWindow{640, 360};

// For memory that SDL allocates and that must go back through `SDL_free`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// A folder that was given wins. This runs before the `Host` base is built, so the base already
// gets the final folder.
HostSettings WithUsualDataFolder(HostSettings settings) {
    if (!settings.dataFolder.empty()) return settings;
    const SdlOwned<char> folder(SDL_GetPrefPath("", "fizzwick"), SDL_free);
    if (!folder) throw Error("There is no place for the game's data ({}). Name one with --data-dir.", SDL_GetError());
    settings.dataFolder = folder.get();
    return settings;
}

/// Left alone, SDL falls back to a window that nobody can see. That is only right when it was asked for by name.
std::unique_ptr<SdlSubsystem> StartVisibleVideo() try {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // SDL would otherwise hold the screen saver off from the start; `KeepScreenAwake` does so on
    // request.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // The hint also reads SDL's environment variable, so asking for "offscreen" there passes.
    // Otherwise this error is caught below and reworded, and `video` has by then shut down again.
    if (invisible && !(asked && driver == asked)) throw Error("neither X11 nor Wayland answers");
    return video;
} catch (const Error& error) {
    throw Error("There is no display to open a window on ({}). {}", error.what(), kWithoutDisplay);
}

/// The usual size, but no less than two thirds of a large desktop and no more than fits on a small one.
Resolution FirstWindowSize() {
    const Resolution usual;
    SDL_Rect desktop;
    // The usable area leaves out panels and docks. If it cannot be read, the usual size has to do.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usual;
    const Vec2 room = Vec2(desktop.w, desktop.h) / usual.ToVec2();
    const float fits = std::min(room.x, room.y);
    // `fits` is how many times the usual size goes into the desktop. At 3 the window doubles, at
    // 1.2 it keeps the usual size because 0.8 is less than 1, and at 0.5 it shrinks to half.
    const Vec2 size = glm::round(usual.ToVec2() * std::clamp(1.0f, fits * 2 / 3, fits));
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

GlWindow OpenWindow() try {
    return {kTitle, FirstWindowSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
} catch (const Error& error) {
    throw Error("The game needs OpenGL ES 3, which this display does not offer ({}). Check the graphics driver. {}",
                error.what(), kWithoutDisplay);
}

bool IsFullScreenShortcut(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keysym& key = event.key.keysym;
    // Either Alt key will do. Only the press counts as the shortcut, so the release still goes to
    // the game as a key event.
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

// The order of the members matters: the window needs video running, and destruction goes
// backwards, so gamepads close first and video stops last.
struct WindowHost::Sdl {
    std::unique_ptr<SdlSubsystem> video = StartVisibleVideo();
    GlWindow window = OpenWindow();
    SdlInput input;
};

WindowHost::WindowHost(HostSettings settings)
    : Host(WithUsualDataFolder(std::move(settings))), sdl_(std::make_unique<Sdl>()) {
    SDL_SetWindowMinimumSize(sdl_->window.Get(), kSmallestWindow.width, kSmallestWindow.height);
    // Adaptive if there is such a thing: a late frame then tears once and does not halve the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // Without a saved value this is 0, and the game starts in a window.
    if (GetPreferences().GetInt(kFullScreenKey)) SetFullScreen(true);
}

WindowHost::~WindowHost() = default;

double WindowHost::WaitForFrame() {
    // Frames are due on a grid, so that oversleeping one is made up by the next; but a long stall is not chased.
    const Duration period = FramePeriod();
    // Say the period is 16 ms and the last frame was due at 100. Normally the next is due at 116.
    // After a stall until 500 it is due at 484, which has passed, so the sleep returns at once,
    // and the one after is due at 500.
    frameDue_ = std::max(frameDue_ + period, clock_.Elapsed() - period);
    std::this_thread::sleep_for(frameDue_ - clock_.Elapsed());

    const Duration now = clock_.Elapsed();
    const Duration before = std::exchange(frameBegan_, now);
    // The first frame has no predecessor to measure from, so it reports one period.
    return ToSeconds(before == Duration::zero() ? period : now - before);
}

Duration WindowHost::FramePeriod() const {
    if (TargetFrameRate() > 0) return FromSeconds(1.0 / TargetFrameRate());
    SDL_DisplayMode mode{};
    // If this fails, or the rate is unknown, the rate stays 0 and counts as 60, which makes 61
    // frames a second. A display at 144 gives 145.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(sdl_->window.Get()), &mode);
    // A little faster than the display, whose own beat then decides.
    return FromSeconds(1.0 / (std::max(mode.refresh_rate, 60) + 1));
}

bool WindowHost::IsVisible() const {
    // Only a minimized window counts as hidden, not one that others cover.
    return !(SDL_GetWindowFlags(sdl_->window.Get()) & SDL_WINDOW_MINIMIZED);
}

void WindowHost::Present() {
    SDL_GL_SwapWindow(sdl_->window.Get());
}

std::string WindowHost::DeviceName() const {
    char name[256] = {};
    // The last byte is held back because a name that is cut short may come without its closing
    // zero.
    return gethostname(name, sizeof name - 1) == 0 ? name : PlatformName();
}

std::string WindowHost::LanguageCode() const {
    // The list is one block, so a single free releases it. Its first entry is the one the user
    // prefers most.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

std::chrono::seconds WindowHost::UtcOffset(UtcTime at) const {
    // Rounds down, for times before 1970 too.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    // The offset in force at that moment, summer time included: 3600 for one hour east of UTC. It
    // is 0 if the time cannot be converted.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

Resolution WindowHost::ScreenSize() const {
    const Resolution size = sdl_->window.DrawableSize();
    // Never less than 1 by 1, because other methods here divide by it.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Vec2 WindowHost::SizeInPoints() const {
    Resolution size;
    SDL_GetWindowSize(sdl_->window.Get(), &size.width, &size.height);
    return size.ToVec2();
}

std::vector<Resolution> WindowHost::Resolutions() const {
    const int display = SDL_GetWindowDisplayIndex(sdl_->window.Get());
    // The display lists a size once for each refresh rate; the set keeps one of each and sorts
    // them. If the modes cannot be counted, the list is empty.
    std::set<Resolution> sizes;
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) sizes.insert({mode.w, mode.h});
    }
    return {sizes.begin(), sizes.end()};
}

// Full screen always has the desktop's size: switching the display's mode upsets every other window.
void WindowHost::SetResolution(Resolution size) {
    // SDL wants points. With 2 pixels to a point, 2560 by 1440 becomes 1280 by 720.
    const glm::ivec2 points(glm::round(size.ToVec2() * SizeInPoints() / ScreenSize().ToVec2()));
    SDL_SetWindowSize(sdl_->window.Get(), points.x, points.y);
}

bool WindowHost::IsFullScreen() const {
    return SDL_GetWindowFlags(sdl_->window.Get()) & SDL_WINDOW_FULLSCREEN;
}

void WindowHost::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(sdl_->window.Get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return LogWarning("[Host] Cannot switch full screen: {}", SDL_GetError());
    }
    // Saved only after the switch has worked, so a failed one does not change the next start.
    GetPreferences().SetInt(kFullScreenKey, fullScreen);
}

void WindowHost::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowHost::UseGl() {
    sdl_->window.MakeCurrent();
}

std::vector<InputEvent> WindowHost::PollInput() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            // Closing is only noted here; the events that are left are still read.
            closeRequested_ = true;
        } else if (!IsFullScreenShortcut(event)) {
            // The sizes are read again for each event, as a switch of full screen in this same
            // loop can change them.
            sdl_->input.Translate(event, SizeInPoints(), ScreenSize().ToVec2(), events);
        } else if (!event.key.repeat) {
            // A held shortcut repeats, and acting on that would flip the window back and forth.
            // The repeats are swallowed.
            SetFullScreen(!IsFullScreen());
        }
    }
    return events;
}

std::string WindowHost::KeyLabel(Key key) const {
    const std::string letter = LetterOnKey(key);
    // Digit keys keep their own label. On a French keyboard the 2 key types é, and would otherwise
    // be called É.
    return letter.empty() || (key >= Key::Key0 && key <= Key::Key9) ? Host::KeyLabel(key) : letter;
}

void WindowHost::BeginTextEntry(Rect field) {
    // From pixels back to points. The rectangle tells SDL where the text goes, so that an input
    // method can put its suggestions beside it.
    const Vec2 toPoints = SizeInPoints() / ScreenSize().ToVec2();
    const glm::ivec2 corner(field.min * toPoints);
    const glm::ivec2 size(field.Size() * toPoints);
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

bool WindowHost::HasScreenKeyboard() const {
    return SDL_HasScreenKeyboardSupport();
}

void WindowHost::EndTextEntry() {
    // Without a screen keyboard, text input stays on, and typed text can still arrive after the
    // field is left.
    if (SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
}

std::string WindowHost::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::unique_ptr<WebTransfer> WindowHost::StartTransfer(const WebRequest& request) {
    return StartHttpTransfer(request);
}

// SDL hands the address to the desktop's opener as one argument; no shell reads it.
bool WindowHost::LaunchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("[Host] Cannot open {}: {}", url, SDL_GetError());
    return false;
}

void ShowFatalError(const std::string& message) {
    // The box has no parent, so it can be shown when no window was opened. If even that fails, the
    // error is only logged.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr) != 0) {
        LogDebug("[Host] No box for the error: {}", SDL_GetError());
    }
}

}  // namespace fizzwick
