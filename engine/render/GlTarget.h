// An offscreen framebuffer that frames are drawn into: multisampled colour and depth, resolved into a
// plain colour buffer for reading back or copied to the window. Needs its context current.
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
  /// Copies (resolving) what was drawn into the window's framebuffer of the same size.
  void CopyToWindow();
  /// What was drawn, top row first.
  Image Read();

 private:
  void Release();

  const GlFunctions& gl_;
  int width_ = 0, height_ = 0, samples_ = 0;
  unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
  unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveBuffer_ = 0;
};

}  // namespace engine
