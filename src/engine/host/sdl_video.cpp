/*
 * Wraps SDL's subsystems, a window and its OpenGL ES context in objects that release them when
 * they go. `GlWindow` opens the window first, as the context is made from it, and can later swap
 * the window while it keeps the context.
 */
#include "engine/host/sdl_video.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/text.h"

namespace fizzwick {
namespace {

// Mesa's driver never frees some of its globals, so a leak checker reports them as ours once the driver is unloaded.
void KeepDriverLoaded() {
    // The names are gathered first and opened afterwards, so that the loader's list is not touched
    // while it is being walked.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        // `RTLD_NOLOAD` finds only what is already loaded, and `RTLD_NODELETE` then keeps it in
        // memory until the program ends.
        if (name.ends_with("_dri.so") || Contains(name, "libgallium"))
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
    // After a throw the destructor does not run, so a failed start is never matched by a quit.
    if (SDL_InitSubSystem(flags) != 0) throw Error(SDL_GetError());
}

GlWindow::GlWindow(const char* title, Resolution size, Uint32 flags)
    : flags_(flags),
      window_(Open(title, size, flags)),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw Error(SDL_GetError());
    // Must follow the context, whose creation loads the driver.
    KeepDriverLoaded();
}

GlWindow::WindowHandle GlWindow::Open(const char* title, Resolution size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) throw Error(SDL_GetError());
    return {window, SDL_DestroyWindow};
}

Resolution GlWindow::DrawableSize() const {
    Resolution size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void GlWindow::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) throw Error(SDL_GetError());
}

void GlWindow::Recreate(Resolution size) {
    // `Open` finishes before the old window is destroyed, so the title borrowed from that window
    // stays valid. The context is not bound to the new window here; that takes `MakeCurrent`.
    window_ = Open(SDL_GetWindowTitle(window_.get()), size, flags_);
}

}  // namespace fizzwick
