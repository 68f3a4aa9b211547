#pragma once

#include <functional>
#include <memory>

#include "engine/host/host.h"

namespace fizzwick {

namespace detail {

/// Stands before `Host` among the bases, so that a temporary data folder is there first and goes last.
class DataFolderOwner {
protected:
    explicit DataFolderOwner(bool needed);
    ~DataFolderOwner();

    HostSettings WithDataFolder(HostSettings settings) const;

private:
    std::filesystem::path temporary_;
};

}  // namespace detail

/// A host without a window, on virtual time. A test plays the world through its public members:
///
///     HeadlessHost host({.platform = Platform::Android});
///     App app(host);
///     host.Post(KeyChanged{Key::Space, true});
///
/// Without a data folder in the settings it has a temporary one. GL is not touched unless somebody draws.
class HeadlessHost final : private detail::DataFolderOwner, public Host {
public:
    explicit HeadlessHost(HostSettings settings = {}, Resolution screenSize = {});
    ~HeadlessHost() override;

    /// Arrives in the next frame.
    void Post(InputEvent event) { events_.push_back(std::move(event)); }

    /// Whoever steps the App advances it.
    ManualClock clock;
    /// The time zone. UTC unless changed.
    std::function<std::chrono::seconds(UtcTime)> utcOffset = [](UtcTime) { return std::chrono::seconds(0); };
    std::string languageCode = "en";
    /// Stands in for the web. Set it to nothing for the real one.
    std::function<WebResponse(const WebRequest&)> web = [](const WebRequest&) {
        return WebResponse{.networkError = "No network"};
    };
    std::vector<std::string> openedUrls;
    bool keepsScreenAwake = false;
    bool isEnteringText = false;

    std::string DeviceName() const override { return "Headless"; }
    std::string LanguageCode() const override { return languageCode; }
    const Clock& GetClock() const override { return clock; }
    std::chrono::seconds UtcOffset(UtcTime at) const override { return utcOffset(at); }
    Resolution ScreenSize() const override { return screenSize_; }
    std::vector<Resolution> Resolutions() const override;
    void SetResolution(Resolution size) override { screenSize_ = size; }
    bool IsFullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    void KeepScreenAwake(bool awake) override { keepsScreenAwake = awake; }
    void UseGl() override;
    std::vector<InputEvent> PollInput() override { return std::exchange(events_, {}); }
    void BeginTextEntry(Rect) override { isEnteringText = true; }
    void EndTextEntry() override { isEnteringText = false; }
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::unique_ptr<WebTransfer> StartTransfer(const WebRequest& request) override;

private:
    struct Offscreen;

    bool LaunchBrowser(const std::string& url) override;

    Resolution screenSize_;
    bool fullScreen_ = false;
    std::string clipboard_;
    std::vector<InputEvent> events_;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace fizzwick
