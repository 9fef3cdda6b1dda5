// A window from SDL2 with an OpenGL 3.3 core context; frames are shown with a buffer swap (vsync).
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

class SdlBackend final : public RenderBackend {
 public:
  /// The backend, or nullptr with `error` saying why no window with a GL context could be opened.
  static std::unique_ptr<SdlBackend> Create(const std::string& title, int width, int height,
                                            std::string& error);
  ~SdlBackend() override;

  RenderBackendKind kind() const override { return RenderBackendKind::Window; }
  std::string_view name() const override { return "SDL window"; }
  GlProcLoader loader() const override;
  void MakeCurrent() override;
  int width() const override;
  int height() const override;
  bool presents() const override { return true; }
  void Present() override;

 private:
  SdlBackend(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
};

}  // namespace engine
