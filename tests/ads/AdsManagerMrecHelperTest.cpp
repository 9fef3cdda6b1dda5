// A panel that covers the medium rectangle takes it away as it shows, without bringing the small banner
// back, and only while its helper is enabled.
#include "ads/AdsManagerMrecHelper.h"

#include <gtest/gtest.h>

#include "core/UIAnim.h"
#include "core/UIAnimManager.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

// Puts the animation and the helper on one panel under a canvas root. The tests then compare two
// things that could disagree: the request flags in AdsManager and the rectangles the ad SDK has on
// screen.
class AdsManagerMrecHelperTest : public AdsFixture {
 protected:
  AdsManagerMrecHelperTest() {
    engine::GameObject& root = engine::ui::CreateUiObject("Root");
    root.AddComponent<engine::ui::Canvas>();
    root.AddComponent<UIAnimManager>();
    {
      engine::World::Build build(world());
      engine::GameObject& panel = engine::ui::CreateUiObject("Panel", &root.transform());
      anim_ = &panel.AddComponent<UIAnim>();
      helper_ = &panel.AddComponent<AdsManagerMrecHelper>();
    }
    Settle(1);  // the panel puts itself away
  }

  /// A loaded rectangle on screen, the small banner not wanted.
  void RectangleShown() {
    // Order matters: the networks start before a rectangle is requested, and HideBanner makes the
    // banner request false beforehand, so a later check can tell whether hiding the rectangle
    // turned it on again.
    Init();
    AdsManager::HideBanner();
    AdsManager::ShowMrec(BannerPos::LeftCenter, {}, false);
    ASSERT_TRUE(SettleUntil([&] { return admob().mRec->isCanShowAd(); }));
    ASSERT_TRUE(AdsManager::IsShowBannerRectangleRequest);
    Settle(1);
    ASSERT_EQ(RectanglesOnScreen(), 1);
  }
  int RectanglesOnScreen() {
    int shown = 0;
    // Counts by format, so a small banner in the same list does not pass for a rectangle.
    for (const auto& banner : admobSdk().banners())
      if (banner.format == "Mrec") ++shown;
    return shown;
  }
  void ShowPanel() {
    anim_->Show();
    // Ends the animation at once, so the checks need not wait out its duration.
    anim_->CompleteAnimation();
    Settle(1);
  }
  void HidePanel() {
    anim_->Hide();
    anim_->CompleteAnimation();
    Settle(1);
  }

  UIAnim* anim_ = nullptr;
  AdsManagerMrecHelper* helper_ = nullptr;
};

TEST_F(AdsManagerMrecHelperTest, ShowingThePanelHidesTheRectangleAndLeavesTheBannerAway) {
  RectangleShown();
  // The fixture never assigns uiAnim, so the helper must have picked up the panel's UIAnim by
  // itself.
  EXPECT_EQ(helper_->uiAnim.get(), anim_);
  ShowPanel();
  EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
  EXPECT_EQ(RectanglesOnScreen(), 0);
  EXPECT_FALSE(AdsManager::IsShowBannerRequest);
}

TEST_F(AdsManagerMrecHelperTest, ADisabledHelperLeavesTheRectangleAndListensAgainOnceEnabled) {
  RectangleShown();
  helper_->SetEnabled(false);
  ShowPanel();
  EXPECT_TRUE(AdsManager::IsShowBannerRectangleRequest);
  EXPECT_EQ(RectanglesOnScreen(), 1);
  // The panel is closed first so that the next ShowPanel is a new show, this time with the helper
  // listening.
  HidePanel();
  helper_->SetEnabled(true);
  ShowPanel();
  EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
  EXPECT_EQ(RectanglesOnScreen(), 0);
}

}  // namespace
}  // namespace Base::Ads
