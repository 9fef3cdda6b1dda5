#include "core/ColorExtend.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

namespace Base {
namespace {

TEST(ColorExtend, ConverterColorGivesEightHexDigitsWithTheAlphaOutOf255) {
  EXPECT_EQ(ColorExtend::ConverterColor({1, 0.5f, 0}, 255), "FF8000FF");
  EXPECT_EQ(ColorExtend::ConverterColor({0.745f, 0.039f, 0, 0.2f}, 128), "BE0A0080");
  EXPECT_EQ(ColorExtend::ConverterColor(engine::Color::white(), 0), "FFFFFF00");
}

TEST(ColorExtend, ConvertStringColorWrapsTheTextInAnOpaqueColourTag) {
  EXPECT_EQ(ColorExtend::ConvertStringColor("+500", {0, 1, 0, 0.1f}), "<color=#00FF00FF>+500</color>");
}

TEST(ColorExtend, SetAlphaTreatsNegativeAlphaAsOpaque) {
  EXPECT_EQ(ColorExtend::SetAlpha(engine::Color{1, 0, 0, 0.5f}, 0.25f).a, 0.25f);
  EXPECT_EQ(ColorExtend::SetAlpha(engine::Color{1, 0, 0, 0.5f}, -1).a, 1.0f);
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

}  // namespace
}  // namespace Base
