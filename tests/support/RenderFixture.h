// Engine fixture with an offscreen (EGL) Renderer added as a system, so tests can capture pictures;
// REQUIRE_PIXELS() skips a test, saying why, on a machine without Mesa's EGL.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class RenderFixture : public EngineFixture {
 protected:
  explicit RenderFixture(int width = 320, int height = 180);
  ~RenderFixture() override;
  void TearDown() override;

  engine::Renderer& renderer() { return *renderer_; }
  /// True when pictures can be drawn.
  bool HasPixels() const { return renderer_->drawsPixels(); }
  /// Where a test writes a picture for people to look at: pictures/<name>.png in the working folder
  /// (<build>/tests under ctest).
  static std::filesystem::path PicturePath(std::string_view name);

 private:
  std::unique_ptr<engine::Renderer> renderer_;
};

/// Skips the current test when the fixture's renderer draws no pixels.
#define REQUIRE_PIXELS()                                                                            \
  do {                                                                                              \
    if (!HasPixels()) GTEST_SKIP() << "No offscreen GL context (Mesa's EGL is missing): no pixels"; \
  } while (0)

}  // namespace testing_support
