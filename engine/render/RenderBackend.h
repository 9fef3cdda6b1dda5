// Where the renderer's GL context comes from and where frames go: a window (SDL), an offscreen EGL
// context with no display (headless captures), or nothing at all (the null backend draws nothing).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/GlFunctions.h"

namespace engine {

enum class RenderBackendKind { Null, Offscreen, Window };

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual RenderBackendKind kind() const = 0;
  virtual std::string_view name() const = 0;
  /// The context's GetProcAddress; nullptr when the backend has no GL context.
  virtual GlProcLoader loader() const = 0;
  /// Makes the backend's context current on the calling thread.
  virtual void MakeCurrent() = 0;
  /// Pixel size of what frames are shown in (a window's drawable size follows resizes).
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// True when frames are shown somewhere (a window), so the renderer draws every frame; offscreen
  /// backends draw only when captured.
  virtual bool presents() const = 0;
  /// Shows the frame drawn into the window's framebuffer.
  virtual void Present() = 0;

  static std::unique_ptr<RenderBackend> CreateNull(int width, int height);
  /// EGL on Mesa's surfaceless platform: pixels with no display. Falls back to the null backend,
  /// with one log line saying why, when no such context can be made.
  static std::unique_ptr<RenderBackend> CreateOffscreen(int width, int height);
  /// An SDL window with an OpenGL 3.3 core context. Falls back to the null backend, with one log
  /// line saying why, when no window can be opened.
  static std::unique_ptr<RenderBackend> CreateWindow(const std::string& title, int width, int height);
};

}  // namespace engine
