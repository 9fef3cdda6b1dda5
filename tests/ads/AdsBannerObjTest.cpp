// The banner placeholder: the strip it measures for portrait and landscape parents, the safe area it
// writes into the settings, when it measures again, and its showing and hiding by the banner-area update.
#include "ads/AdsBannerObj.h"

#include <gtest/gtest.h>

#include "core/UIAnimManager.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

class AdsBannerObjTest : public AdsFixture {
 protected:
  /// A parent of `size` holding a placeholder; with `fitter` it carries the aspect-ratio fitter it needs
  /// to adopt its parent.
  AdsBannerObj& Placeholder(engine::Vector2 size, bool fitter = true) {
    engine::GameObject& area = engine::ui::CreateUiObject("Area");
    parent_ = static_cast<engine::ui::RectTransform*>(&area.transform());
    parent_->SetSizeDelta(size);
    engine::GameObject& strip = engine::ui::CreateUiObject("BannerPlaceholder", &area.transform());
    strip_ = static_cast<engine::ui::RectTransform*>(&strip.transform());
    if (fitter) strip.AddComponent<engine::ui::AspectRatioFitter>();
    return strip.AddComponent<AdsBannerObj>();
  }
  engine::Vector2 StripSize() const { return {strip_->rect().width, strip_->rect().height}; }

  engine::ui::RectTransform* parent_ = nullptr;
  engine::ui::RectTransform* strip_ = nullptr;
};

struct ParentShape {
  const char* name;
  engine::Vector2 parent;
};

class AdsBannerObjScreenTest : public AdsBannerObjTest, public testing::WithParamInterface<ParentShape> {};

TEST_P(AdsBannerObjScreenTest, TheStripSpansTheShorterSideAndItsHeightBecomesTheSafeArea) {
  AdsBannerObj& placeholder = Placeholder(GetParam().parent);
  placeholder.isDebug = true;
  settings().customSafeBannerArea = 50;
  Settle(1);  // measured after the frame's updates
  EXPECT_FLOAT_EQ(StripSize().x, 1080);
  EXPECT_NEAR(StripSize().y, 158.8235f, 1e-3f);
  EXPECT_EQ(settings().customSafeBannerArea, 158);
  EXPECT_FLOAT_EQ(placeholder.aspectRatio, 2.25f);
  EXPECT_EQ(placeholder.parent.get(), parent_);
  EXPECT_TRUE(log().Contains("customSafeBannerArea Changed: 158 aspectRatio: 2.250"));
}

INSTANTIATE_TEST_SUITE_P(Screens, AdsBannerObjScreenTest,
                         testing::Values(ParentShape{"Portrait", {1080, 1920}},
                                         ParentShape{"Landscape", {1920, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsBannerObjTest, ItMeasuresAgainOnlyWhenTheParentChangesSize) {
  Placeholder({1080, 1920});
  Settle(1);
  ASSERT_EQ(settings().customSafeBannerArea, 158);
  settings().customSafeBannerArea = 50;
  Settle(3);
  EXPECT_EQ(settings().customSafeBannerArea, 50);  // the same parent size: nothing written
  EXPECT_FALSE(log().ContainsFragment("customSafeBannerArea Changed"));  // and nothing logged without isDebug

  parent_->SetSizeDelta({720, 1280});
  Settle(1);
  EXPECT_EQ(settings().customSafeBannerArea, 105);  // 720 / 6.8 = 105.88
  EXPECT_FLOAT_EQ(StripSize().x, 720);
}

TEST_F(AdsBannerObjTest, WithoutAnAspectRatioFitterNoParentIsAdopted) {
  AdsBannerObj& placeholder = Placeholder({1080, 1920}, false);
  settings().customSafeBannerArea = 50;
  Settle(3);
  EXPECT_FALSE(placeholder.parent);
  EXPECT_EQ(settings().customSafeBannerArea, 50);
}

TEST_F(AdsBannerObjTest, TheBannerAreaUpdateHidesItWhileAdsAreOffAndShowsItAgain) {
  settings().useBanner = AdMediation::ADMOB;
  engine::Ref<AdsBannerObj> placeholder = Placeholder({1920, 1080});
  UIAnimManager::RootRectTransform = *parent_;
  Init();
  ASSERT_TRUE(placeholder->gameObject().activeSelf());
  AdsManager::UserData().isVIP(true);  // the profile tells the manager, which updates the banner area
  Settle(30);
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(placeholder->gameObject().activeSelf());
  AdsManager::UserData().isVIP(false);
  Settle(30);
  EXPECT_TRUE(placeholder->gameObject().activeSelf());
  UIAnimManager::RootRectTransform.reset();
}

}  // namespace
}  // namespace Base::Ads
