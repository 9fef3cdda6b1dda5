/*
 * Checks the renderer on a backend that draws nothing: frame stepping, captures, and the static
 * state a live renderer holds, namely the screen size and the current renderer. The fixture
 * registers its renderer as an engine system, so StepFrames drives it. The last two tests build
 * renderers by hand, because there construction and destruction alone are under test.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Everything here runs on the null backend: no GL is touched.
class NullRendererTest : public testing_support::EngineFixture {
 protected:
  NullRendererTest() : renderer_(RenderBackend::CreateNull(400, 300)) { engine().AddSystem(renderer_); }
  // The renderer leaves the engine while it still exists and before the base fixture takes its own
  // things down.
  void TearDown() override {
    engine().RemoveSystem(renderer_);
    EngineFixture::TearDown();
  }
  Renderer renderer_;
};

TEST_F(NullRendererTest, DrawsNothingButCapturesKeepTheirSize) {
  EXPECT_FALSE(renderer_.drawsPixels());
  EXPECT_EQ(Renderer::TryCurrent(), &renderer_);
  EXPECT_EQ(Screen::width(), 400);
  EXPECT_EQ(Screen::height(), 300);
  Camera& camera = CreateGameObject("Camera").AddComponent<Camera>();
  StepFrames(2);
  for (int scale : {1, 2, 3}) {
    Image image = Capture(camera, scale);
    EXPECT_EQ(image.width(), 400 * scale);
    EXPECT_EQ(image.height(), 300 * scale);
    EXPECT_EQ(image.GetPixel(10, 10), Color32(0, 0, 0, 0));
  }
  // 400,000 by 300,000 pixels is over the limit: the answer is an empty image and a log line.
  EXPECT_TRUE(Capture(camera, 1000).empty());
  EXPECT_TRUE(log().ContainsFragment("too large"));
}

TEST_F(NullRendererTest, QuadsLastUntilTheNextFrameBegins) {
  struct Hud : Behaviour {
    void LateUpdate() override {
      Renderer::TryCurrent()->quads().DrawQuad({10, 10, 50, 20}, Color(1, 1, 1));
      Renderer::TryCurrent()->quads().DrawQuad({10, 10, 0, 20}, Color(1, 1, 1));  // empty: dropped
    }
  };
  CreateGameObject("Hud").AddComponent<Hud>();
  StepFrames(3);
  // Three frames have each submitted one quad that counts, so a list not cleared between frames
  // would hold 3.
  EXPECT_EQ(renderer_.quads().quads().size(), 1u) << "one frame's quads, kept for captures";
}

TEST(Renderer, RestoresTheScreenSizeWhenItGoes) {
  const int width = Screen::width(), height = Screen::height();
  {
    Renderer renderer(RenderBackend::CreateNull(64, 48));
    EXPECT_EQ(Screen::width(), 64);
  }
  EXPECT_EQ(Screen::width(), width);
  EXPECT_EQ(Screen::height(), height);
  EXPECT_EQ(Renderer::TryCurrent(), nullptr);
}

TEST(Renderer, NewestLiveRendererIsCurrentWhenTheyGoInTheOrderMade) {
  auto first = std::make_unique<Renderer>(RenderBackend::CreateNull(64, 48));
  auto second = std::make_unique<Renderer>(RenderBackend::CreateNull(32, 24));
  // The older renderer goes while the newer one is current, so its end must leave the current
  // pointer alone.
  first.reset();
  EXPECT_EQ(Renderer::TryCurrent(), second.get());
  second.reset();
  EXPECT_EQ(Renderer::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace engine
