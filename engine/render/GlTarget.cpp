/*
 * Draws a frame into offscreen buffers, then resolves it into a single-sampled one for reading or
 * showing. The order for each frame is BeginDrawing, Resolve, then Read or CopyToWindow, since the
 * last two see only the resolved buffer. Each step leaves its own framebuffer bound for whatever
 * is drawn next.
 */
#include "engine/render/GlTarget.h"

#include <GL/glcorearb.h>

#include <stdexcept>

namespace engine {

GlTarget::~GlTarget() {
  Release();
}

// GL ignores the name 0 when deleting, so this also works before the first BeginDrawing or twice
// in a row. Zeroing the size makes the next BeginDrawing build new buffers.
void GlTarget::Release() {
  unsigned framebuffers[] = {drawFramebuffer_, resolveFramebuffer_};
  unsigned renderbuffers[] = {colorBuffer_, depthBuffer_, resolveBuffer_};
  gl_.DeleteFramebuffers(2, framebuffers);
  gl_.DeleteRenderbuffers(3, renderbuffers);
  drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveBuffer_ = 0;
  width_ = height_ = samples_ = 0;
}

void GlTarget::BeginDrawing(int width, int height, int samples) {
  if (width != width_ || height != height_ || samples != samples_) {
    Release();
    gl_.GenFramebuffers(1, &drawFramebuffer_);
    gl_.GenFramebuffers(1, &resolveFramebuffer_);
    gl_.GenRenderbuffers(1, &colorBuffer_);
    gl_.GenRenderbuffers(1, &depthBuffer_);
    gl_.GenRenderbuffers(1, &resolveBuffer_);
    // Zero samples asks GL for ordinary storage, so a request for 1 is passed on as 0.
    const int multisample = samples > 1 ? samples : 0;
    auto attach = [&](unsigned framebuffer, unsigned buffer, int n, unsigned format, unsigned attachment) {
      gl_.BindRenderbuffer(GL_RENDERBUFFER, buffer);
      gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, width, height);
      gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(resolveFramebuffer_, resolveBuffer_, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    attach(drawFramebuffer_, colorBuffer_, multisample, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(drawFramebuffer_, depthBuffer_, multisample, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    complete = complete && gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The size is stored only after this check, so a call after a failure tries again from
    // scratch.
    if (!complete) {
      Release();
      throw std::runtime_error("GL framebuffer is incomplete");
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  gl_.Viewport(0, 0, width_, height_);
}

void GlTarget::Resolve() {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  // A multisampled source needs equal rectangles on both sides, and only colour is copied: drawing
  // after this has no depth buffer.
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
}

void GlTarget::CopyToWindow() {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlTarget::Read() {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
  Image image(width_, height_);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // GL returns the bottom row first, while Image keeps the top row first.
  image.FlipRows();
  return image;
}

}  // namespace engine
