/*
 * Checks the colour helpers on plain values, then on a UI image and a material, and last as a
 * tween that runs over frames. Only the tween test needs the engine fixture, for its world and its
 * clock.
 */
#include "core/ColorExtend.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

TEST(ColorExtend, ConverterColorGivesEightHexDigitsWithTheAlphaOutOf255) {
  // 0.5 x 255 = 127.5 rounds up to 128, which is 80 in hex.
  EXPECT_EQ(ColorExtend::ConverterColor({1, 0.5f, 0}, 255), "FF8000FF");
  // The separate alpha replaces the one in the colour: 128 gives 80, and the 0.2 is ignored.
  EXPECT_EQ(ColorExtend::ConverterColor({0.745f, 0.039f, 0, 0.2f}, 128), "BE0A0080");
  EXPECT_EQ(ColorExtend::ConverterColor(engine::Color::white(), 0), "FFFFFF00");
}

TEST(ColorExtend, ConvertStringColorWrapsTheTextInAnOpaqueColourTag) {
  // The tag ends in FF although the colour has an alpha of 0.1.
  EXPECT_EQ(ColorExtend::ConvertStringColor("+500", {0, 1, 0, 0.1f}), "<color=#00FF00FF>+500</color>");
}

TEST(ColorExtend, SetAlphaTreatsNegativeAlphaAsOpaque) {
  EXPECT_EQ(ColorExtend::SetAlpha(engine::Color{1, 0, 0, 0.5f}, 0.25f).a, 0.25f);
  EXPECT_EQ(ColorExtend::SetAlpha(engine::Color{1, 0, 0, 0.5f}, -1).a, 1.0f);
  // Zero stays fully transparent; only values below it mean opaque. 300 is held at 255 instead of
  // wrapping to 44.
  const std::pair<int, int> cases[] = {{10, 10}, {0, 0}, {-1, 255}, {255, 255}, {300, 255}};
  for (auto [alpha, expected] : cases) {
    EXPECT_EQ(ColorExtend::SetAlpha(engine::Color32{9, 8, 7, 6}, alpha),
              (engine::Color32{9, 8, 7, static_cast<std::uint8_t>(expected)}))
        << alpha;
  }
}

TEST(ColorExtend, GraphicAndMaterialSettersKeepTheColourWhenOnlyTheAlphaChanges) {
  engine::ui::Image image;
  engine::Material material;
  const engine::Color orange{0.95f, 0.6f, 0.1f, 1};
  EXPECT_EQ(ColorExtend::SetColor(image, orange), orange);
  EXPECT_EQ(ColorExtend::SetAlpha(image, 0.5f), (engine::Color{0.95f, 0.6f, 0.1f, 0.5f}));
  EXPECT_EQ(ColorExtend::GetColor(image), (engine::Color{0.95f, 0.6f, 0.1f, 0.5f}));
  EXPECT_EQ(ColorExtend::SetColor(material, orange), orange);
  EXPECT_EQ(ColorExtend::SetAlpha(material, -1).a, 1.0f);
  EXPECT_EQ(ColorExtend::GetColor(material), orange);
}

using ColorExtendTweenTest = testing_support::EngineFixture;

TEST_F(ColorExtendTweenTest, DOColorRunsTheSharedMaterialAlongTheGradient) {
  // Black to white, run from 0.25 to 0.75 over half a second.
  const engine::Gradient grey({{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {});
  auto shared = std::make_shared<engine::Material>();
  engine::MeshRenderer& a = engine::CreateGameObject("A").AddComponent<engine::MeshRenderer>(
      engine::ProceduralMesh::Box({1, 1, 1}), shared);
  engine::MeshRenderer& b = engine::CreateGameObject("B").AddComponent<engine::MeshRenderer>(
      engine::ProceduralMesh::Box({1, 1, 1}), shared);
  // At 15 frames, 0.25 s of the 0.5 s have passed, so linear easing gives 0.25 + 0.5 x 0.5 = 0.5.
  ColorExtend::DOColor(a, grey, 0.5f, 0.25f, 0.75f).SetEase(engine::Ease::Linear);
  EXPECT_NEAR(shared->color().r, 0.25f, 1e-5f) << "set at once";
  StepFrames(15);
  EXPECT_NEAR(shared->color().r, 0.5f, 1e-3f);
  EXPECT_NEAR(b.sharedMaterial()->color().g, 0.5f, 1e-3f) << "every renderer of the material";
  StepFrames(15);
  EXPECT_NEAR(shared->color().b, 0.75f, 1e-5f);

  // The tween ends with its renderer.
  engine::TweenHandle running = ColorExtend::DOColor(a, grey, 0.5f, 0, 1);
  StepFrames(1);
  // Without this check, a tween that never started would pass the last one.
  ASSERT_TRUE(running.IsActive());
  // The other renderer still holds the material, so it is the loss of this renderer that ends the
  // tween.
  engine::DestroyImmediate(a.gameObject());
  StepFrames(1);
  EXPECT_FALSE(running.IsActive());
}

}  // namespace
}  // namespace Base
