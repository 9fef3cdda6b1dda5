/*
 * Owns an offscreen renderer for each fixture and keeps it registered as an engine system from
 * construction to TearDown.
 */
#include "tests/support/RenderFixture.h"

#include <string>

namespace testing_support {

RenderFixture::RenderFixture(int width, int height)
    : renderer_(std::make_unique<engine::Renderer>(engine::RenderBackend::CreateOffscreen(width, height))) {
  engine().AddSystem(*renderer_);
}

RenderFixture::~RenderFixture() = default;

void RenderFixture::TearDown() {
  // Must come before the base teardown, while the renderer that the engine refers to still exists.
  engine().RemoveSystem(*renderer_);
  EngineFixture::TearDown();
}

std::filesystem::path RenderFixture::PicturePath(std::string_view name) {
  std::filesystem::path folder = std::filesystem::current_path() / "pictures";
  std::filesystem::create_directories(folder);
  return folder / (std::string(name) + ".png");
}

}  // namespace testing_support
