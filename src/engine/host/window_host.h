#pragma once

#include <memory>

#include "engine/host/host.h"

namespace fizzwick {

/// The real thing: a resizable window, the machine's clock and the player's own hands. F11 and Alt+Return switch to
/// full screen and back, and that choice is remembered.
class WindowHost final : public Host {
public:
    /// Without a data folder in the settings it takes the user's usual one. Throws an Error that a player can act on
    /// when there is no display or no OpenGL ES 3.
    explicit WindowHost(HostSettings settings);
    ~WindowHost() override;

    /// Waits until the next frame is due, and tells the seconds since the last.
    double WaitForFrame();
    /// False while the window is minimised, when drawing would be wasted.
    bool IsVisible() const;
    /// Shows what was drawn.
    void Present();
    /// The window was closed, or the process was told to end.
    bool CloseRequested() const { return closeRequested_; }

    std::string DeviceName() const override;
    std::string LanguageCode() const override;
    const Clock& GetClock() const override { return clock_; }
    std::chrono::seconds UtcOffset(UtcTime at) const override;
    Resolution ScreenSize() const override;
    std::vector<Resolution> Resolutions() const override;
    void SetResolution(Resolution size) override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void KeepScreenAwake(bool awake) override;
    void UseGl() override;
    std::vector<InputEvent> PollInput() override;
    std::string KeyLabel(Key key) const override;
    void BeginTextEntry(Rect field) override;
    bool HasScreenKeyboard() const override;
    void EndTextEntry() override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    std::unique_ptr<WebTransfer> StartTransfer(const WebRequest& request) override;

private:
    struct Sdl;

    bool LaunchBrowser(const std::string& url) override;
    Vec2 SizeInPoints() const;
    Duration FramePeriod() const;

    SystemClock clock_;
    std::unique_ptr<Sdl> sdl_;
    Duration frameDue_{};
    Duration frameBegan_{};
    bool closeRequested_ = false;
};

/// Tells the player why the game has to end, in a box of the system's own, which waits for them. Nothing happens where
/// there is no display.
void ShowFatalError(const std::string& message);

}  // namespace fizzwick
