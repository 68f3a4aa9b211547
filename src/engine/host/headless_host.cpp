/*
 * Stands in for a machine without a display: the screen size is only a stored value, and a hidden
 * window is made at the first `UseGl`. Web requests go to the `web` function while one is set, and
 * otherwise over HTTP. Opened addresses are recorded instead of shown.
 */
#include "engine/host/headless_host.h"

#include "base/crypto.h"
#include "base/error.h"
#include "engine/host/sdl_video.h"

namespace fizzwick {

detail::DataFolderOwner::DataFolderOwner(bool needed) {
    if (needed) temporary_ = std::filesystem::temp_directory_path() / ("fizzwick-" + RandomToken(8));
}

detail::DataFolderOwner::~DataFolderOwner() {
    // With an error code `remove_all` reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    if (!temporary_.empty()) std::filesystem::remove_all(temporary_, ignored);
}

HostSettings detail::DataFolderOwner::WithDataFolder(HostSettings settings) const {
    if (!temporary_.empty()) settings.dataFolder = temporary_;
    return settings;
}

struct HeadlessHost::Offscreen {
    explicit Offscreen(Resolution size) : window("", size, SDL_WINDOW_HIDDEN) {}

    // Declared before `window`, so video starts before the window is made and ends after it is
    // gone.
    SdlSubsystem video{SDL_INIT_VIDEO};
    GlWindow window;
};

HeadlessHost::HeadlessHost(HostSettings settings, Resolution screenSize)
    : DataFolderOwner(settings.dataFolder.empty()),
      Host(WithDataFolder(std::move(settings))),
      screenSize_(screenSize) {}

HeadlessHost::~HeadlessHost() = default;

std::vector<Resolution> HeadlessHost::Resolutions() const {
    return {{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}, {3840, 2160}};
}

void HeadlessHost::UseGl() {
    try {
        if (!offscreen_) {
            // Must come before `Offscreen` is made, as SDL picks its driver when video starts.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            offscreen_ = std::make_unique<Offscreen>(screenSize_);
        }
        // `SetResolution` stores the size alone, so the window catches up here, at the next use.
        if (offscreen_->window.DrawableSize() != screenSize_) offscreen_->window.Recreate(screenSize_);
        offscreen_->window.MakeCurrent();
    } catch (const Error& error) {
        throw Error("Cannot draw without a window: no OpenGL ES 3 ({}). Are Mesa's drivers installed?", error.what());
    }
}

std::unique_ptr<WebTransfer> HeadlessHost::StartTransfer(const WebRequest& request) {
    return web ? FinishedTransfer(web(request)) : StartHttpTransfer(request);
}

bool HeadlessHost::LaunchBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace fizzwick
