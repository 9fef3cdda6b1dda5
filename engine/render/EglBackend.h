// An OpenGL 3.3 core context from EGL on Mesa's surfaceless platform, with no config and no surface:
// frames are drawn into framebuffer objects only, so no display or X server is needed.
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class EglBackend final : public RenderBackend {
 public:
  /// The backend, or nullptr with `error` saying why EGL could not give a context.
  static std::unique_ptr<EglBackend> Create(int width, int height, std::string& error);
  ~EglBackend() override;

  RenderBackendKind kind() const override { return RenderBackendKind::Offscreen; }
  std::string_view name() const override { return "EGL offscreen"; }
  GlProcLoader loader() const override;
  void MakeCurrent() override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool presents() const override { return false; }
  void Present() override {}

 private:
  EglBackend(void* display, void* context, int width, int height)
      : display_(display), context_(context), width_(width), height_(height) {}

  void* display_;  // EGLDisplay
  void* context_;  // EGLContext
  int width_;
  int height_;
};

}  // namespace engine
