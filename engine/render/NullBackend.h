// The backend without GL: frames and captures are left blank. For tests and headless runs that need
// no pictures; nothing here touches a GPU or a display.
#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
 public:
  NullBackend(int width, int height) : width_(width), height_(height) {}

  RenderBackendKind kind() const override { return RenderBackendKind::Null; }
  std::string_view name() const override { return "null"; }
  GlProcLoader loader() const override { return nullptr; }
  void MakeCurrent() override {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool presents() const override { return false; }
  void Present() override {}

 private:
  int width_;
  int height_;
};

}  // namespace engine
