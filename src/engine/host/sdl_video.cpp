#include "engine/host/sdl_video.h"

#include "base/error.h"

namespace fizzwick {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw Error(SDL_GetError());
}

GlWindow::GlWindow(const char* title, Resolution size, Uint32 flags)
    : flags_(flags),
      window_(Open(title, size, flags)),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw Error(SDL_GetError());
}

GlWindow::WindowHandle GlWindow::Open(const char* title, Resolution size, Uint32 flags) {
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
    window_ = Open(SDL_GetWindowTitle(window_.get()), size, flags_);
}

}  // namespace fizzwick
