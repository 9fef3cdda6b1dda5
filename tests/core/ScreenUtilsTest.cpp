/*
 * Runs a ScreenUtils component for one frame at three screen sizes and checks what it reports: the
 * ratio of width to height, the aspect event that fires with its scale, the landscape orientation
 * and the ratio in lowest terms. The screen size is set first and the listeners are attached
 * before the frame is stepped, so they are in place when the component reports. A separate test
 * covers the divisor function on its own.
 */
#include "core/ScreenUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "tests/engine/ui/UiFixture.h"

namespace Base {
namespace {

struct ScreenCase {
  engine::Vector2 pixels;
  float ratio;
  float scale;
  const char* event;
  std::array<int, 2> lowestTerms;
};

class ScreenUtilsTest : public engine::ui::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenUtilsTest, ReportsRatioScaleAndItsEventForTheArea) {
  const ScreenCase c = GetParam();
  engine::ui::Canvas::SetScreenSize(c.pixels);
  auto& area = Rt(engine::ui::CreateUiObject("SafeArea", &MakeCanvas().transform()));
  area.SetAnchors({0, 0}, {1, 1});
  area.SetSizeDelta({0, 0});
  auto& probe = area.gameObject().AddComponent<ScreenUtils>();
  std::string fired;
  float firedValue = 0;
  const std::pair<engine::Event<float>*, std::string> events[] = {
      {&probe.is43, "is43"}, {&probe.is169, "is169"}, {&probe.is189, "is189"}, {&probe.is219, "is219"}};
  // The four listeners write to the same two variables, so the last event to fire decides what the
  // checks see. If none fires, `fired` stays empty and matches no case.
  for (const auto& [event, name] : events) {
    event->Add([&fired, &firedValue, name = name](float v) {
      fired = name;
      firedValue = v;
    });
  }
  StepFrames(1);
  EXPECT_NEAR(probe.screenRatio, c.ratio, 1e-3f);
  EXPECT_EQ(fired, c.event);
  EXPECT_FLOAT_EQ(firedValue, c.scale);
  EXPECT_EQ(ScreenUtils::currentOrientation, ScreenUtils::ScreenOrientation::Landscape);
  // Width comes first: 2340 and 1080 share 180, which leaves 13 and 6.
  EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, c.lowestTerms);
  EXPECT_TRUE(log().ContainsFragment("Screen Landscape scaleRatio "));
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenUtilsTest,
                         ::testing::Values(ScreenCase{{2340, 1080}, 2340.0f / 1080, 0.9f, "is219", {13, 6}},
                                           ScreenCase{{1920, 1080}, 1920.0f / 1080, 1.0f, "is169", {16, 9}},
                                           ScreenCase{{1024, 768}, 4.0f / 3, 1.12f, "is43", {4, 3}}));

// The order of the arguments does not matter, and a zero second argument gives back the first.
TEST(ScreenUtilsFactorTest, GreatestCommonDivisor) {
  EXPECT_EQ(ScreenUtils::Factor(2340, 1080), 180);
  EXPECT_EQ(ScreenUtils::Factor(1080, 2340), 180);
  EXPECT_EQ(ScreenUtils::Factor(7, 0), 7);
}

}  // namespace
}  // namespace Base
