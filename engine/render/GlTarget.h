// An offscreen framebuffer that frames are drawn into: multisampled colour and depth, resolved into a
// plain colour buffer that the interface is drawn on and that is read back or copied to the window.
// Needs its context current.
#pragma once

#include "engine/render/GlFunctions.h"
#include "engine/render/Image.h"

namespace engine {

class GlTarget {
 public:
  explicit GlTarget(const GlFunctions& gl) : gl_(gl) {}
  ~GlTarget();
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  /// Makes the buffers `width` × `height` with `samples` (1: no multisampling), binds them for
  /// drawing and sets the viewport. Buffers are kept while the size stays the same.
  void BeginDrawing(int width, int height, int samples);
  /// Resolves what was drawn into the plain colour buffer and binds that for drawing on: what goes on
  /// top (the interface) is drawn once a pixel.
  void Resolve();
  /// Copies the resolved frame into the window's framebuffer of the same size.
  void CopyToWindow();
  /// The resolved frame, top row first.
  Image Read();

 private:
  void Release();

  const GlFunctions& gl_;
  int width_ = 0, height_ = 0, samples_ = 0;
  unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
  unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveBuffer_ = 0;
};

}  // namespace engine
