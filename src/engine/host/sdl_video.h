#pragma once

// The pieces of SDL that both hosts draw with. For host/ only.

#include <memory>

#include <SDL.h>

#include "engine/host/host.h"

namespace fizzwick {

/// Keeps some of SDL's subsystems running. Throws Error with SDL's reason.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flags_;
};

/// A window and its GL ES 3 context. Video must be running. Failures throw Error with SDL's reason.
class GlWindow {
public:
    GlWindow(const char* title, Resolution size, Uint32 flags);

    SDL_Window* Get() const { return window_.get(); }
    Resolution DrawableSize() const;
    void MakeCurrent();

    /// A new window for the same context: an offscreen one cannot change its size.
    void Recreate(Resolution size);

private:
    using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

    static WindowHandle Open(const char* title, Resolution size, Uint32 flags);

    Uint32 flags_;
    WindowHandle window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
};

}  // namespace fizzwick
