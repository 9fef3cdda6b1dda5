// The aspect-ratio fitter: the driven side follows the other in a layout pass; None and a bad ratio
// leave the element alone.
#include "engine/ui/AspectRatioFitter.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// One case: the strip starts at 680×40, and `expected` is its size after the layout pass.
struct Fit {
  const char* name;
  AspectRatioFitter::AspectMode mode;
  float ratio;
  Vector2 expected;
};

class AspectRatioFitterTest : public UiFixture, public testing::WithParamInterface<Fit> {};

// The ratio is width over height: 680 / 6.8 gives a height of 100, and 40 * 2 gives a width of 80.
// Only the driven side may change, so both are checked.
TEST_P(AspectRatioFitterTest, TheDrivenSideFollowsTheOther) {
  Canvas& canvas = MakeCanvas();
  RectTransform& strip = Element("Strip", canvas.transform(), {680, 40});
  auto& fitter = strip.gameObject().AddComponent<AspectRatioFitter>();
  fitter.aspectMode = GetParam().mode;
  fitter.aspectRatio = GetParam().ratio;
  // The fitter's fields are set after it is added, so the pass has to come last to see them.
  LayoutRebuilder::ForceRebuildLayoutImmediate(strip);
  EXPECT_FLOAT_EQ(strip.rect().width, GetParam().expected.x);
  EXPECT_FLOAT_EQ(strip.rect().height, GetParam().expected.y);
}

using Mode = AspectRatioFitter::AspectMode;
// The lambda makes each case's name part of its test name. GoogleTest requires these to be unique
// and made of letters, digits and underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Modes, AspectRatioFitterTest,
    testing::Values(Fit{"WidthControlsHeight", Mode::WidthControlsHeight, 6.8f, {680, 100}},
                    Fit{"HeightControlsWidth", Mode::HeightControlsWidth, 2, {80, 40}},
                    Fit{"None", Mode::None, 6.8f, {680, 40}},
                    Fit{"ZeroRatio", Mode::WidthControlsHeight, 0, {680, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui
