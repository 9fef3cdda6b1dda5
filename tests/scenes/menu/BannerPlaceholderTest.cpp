// The menu carries the banner placeholder: the banner's strip is measured on the menu's canvas and becomes
// the safe area the screens keep clear.
#include <gtest/gtest.h>

#include "ads/AdsBannerObj.h"
#include "ads/AdsSettings.h"
#include "engine/object/World.h"
#include "tests/scenes/GameStartFixture.h"

namespace scenes::menu {
namespace {

class BannerPlaceholderTest : public GameStartFixture {};

TEST_F(BannerPlaceholderTest, TheMenuMeasuresTheBannerStripOnItsCanvas) {
  Base::Ads::AdsSettings::Required().customSafeBannerArea = 50;
  StartToMain();
  const Base::Ads::AdsBannerObj* placeholder = nullptr;
  ASSERT_TRUE(SettleUntil([&] {
    placeholder = world().FindObjectOfType<Base::Ads::AdsBannerObj>();
    return placeholder != nullptr && placeholder->parent;
  }));
  const engine::GameObject* canvas = world().Find("MenuCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(placeholder->parent.get(), &canvas->transform());
  // The 1920 × 1080 canvas: the strip spans its height, 1080 ÷ 6.8 = 158.8 units high.
  EXPECT_EQ(Base::Ads::AdsSettings::Required().customSafeBannerArea, 158);
}

}  // namespace
}  // namespace scenes::menu
