// The test-ad card drawn over a playing rewarded ad, and the strips of a banner and a medium rectangle;
// the pictures go to <build>/tests/pictures/test_ad_card.png and test_ad_banners.png for people to look
// at.
#include <gtest/gtest.h>

#include "ads/TestAdCard.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Services.h"
#include "tests/support/RenderFixture.h"

namespace Base::Ads {
namespace {

class TestAdCardGpuTest : public testing_support::RenderFixture {
 protected:
  TestAdCardGpuTest() : RenderFixture(1280, 720) {}
};

TEST_F(TestAdCardGpuTest, TheCardShowsTitleNetworkCountdownAndClose) {
  REQUIRE_PIXELS();
  sdk::Services services{sdk::ServiceSettings{}};
  sdk::ads::IronSource& iron = services.ironSource();
  iron.unit("rewardedVideo").show.Repeat(sdk::Outcome::Success(sdk::Latency::UnscaledSeconds(15)));
  iron.unit("rewardedVideo").closableAfterSeconds = 0;
  iron.rewardedVideo.ready = [] {};
  iron.LoadRewardedVideo();
  StepFrames(2);
  ASSERT_TRUE(iron.IsRewardedVideoAvailable());
  iron.ShowRewardedVideo("Revive");

  engine::GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
  engine::CreateGameObject("AdCard").AddComponent<TestAdCard>();
  engine::CanvasRenderer interface(renderer());
  StepFrames(3);
  ASSERT_TRUE(iron.showing());
  interface.Render();
  ASSERT_TRUE(engine::WritePng(renderer().Capture(camera), PicturePath("test_ad_card")));
}

TEST_F(TestAdCardGpuTest, TheBannerAndTheMediumRectangleAreDrawnAtTheirPlaces) {
  REQUIRE_PIXELS();
  sdk::Services services{sdk::ServiceSettings{}};
  sdk::ads::IronSource& iron = services.ironSource();
  iron.LoadBanner(sdk::ads::IronSourceBannerSize::Smart, sdk::ads::BannerAnchor::Bottom);
  iron.DisplayBanner();
  auto rectangle = services.mobileAds().CreateBanner("mrec", sdk::ads::BannerView::kMediumRectangle,
                                                     sdk::ads::BannerAnchor::Custom);
  rectangle->SetPosition(0, 235);
  rectangle->LoadAd({}, {});
  rectangle->Show();

  engine::GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
  engine::CreateGameObject("AdCard").AddComponent<TestAdCard>();
  engine::CanvasRenderer interface(renderer());
  StepFrames(3);
  ASSERT_EQ(iron.banners().size(), 1u);
  interface.Render();
  const engine::Image picture = renderer().Capture(camera);
  ASSERT_TRUE(engine::WritePng(picture, PicturePath("test_ad_banners")));
  // The strip covers the foot of the screen and the card the middle of its left edge; the top right is
  // the scene behind them.
  const engine::Color32 behind = picture.GetPixel(1200, 40);
  EXPECT_NE(picture.GetPixel(640, 700), behind);
  EXPECT_NE(picture.GetPixel(10, 360), behind);
}

}  // namespace
}  // namespace Base::Ads
