/*
 * Opens an SDL window with a GL context and lends the renderer its function loader, size and
 * buffer swap. The window, the context and one reference on SDL's video subsystem live and end
 * together.
 */
#include "engine/render/SdlBackend.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title, int width, int height,
                                               std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video did not start: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Frames are drawn offscreen and copied in: the window needs no depth buffer of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  // Covers a failed window as well as a failed context. The error text is copied before the
  // cleanup, whose own SDL calls could replace it.
  if (context == nullptr) {
    error = std::string("no window with an OpenGL 3.3 context: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(1);  // vsync where offered; without it frames simply are not paced
  return std::unique_ptr<SdlBackend>(new SdlBackend(window, context));
}

// Undoes Create in reverse: the context is unbound and deleted while its window still exists, and
// video is released last.
SdlBackend::~SdlBackend() {
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlProcLoader SdlBackend::loader() const {
  return &SDL_GL_GetProcAddress;
}

void SdlBackend::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

// Asked anew on each call, so a resize shows at once. These are drawable pixels, which on a
// high-DPI display can outnumber the window's own units.
int SdlBackend::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlBackend::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlBackend::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
