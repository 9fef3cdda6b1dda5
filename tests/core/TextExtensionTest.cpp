/*
 * Checks the counting text animation: the number runs up, the label's scale rises and falls back,
 * and only then does the callback run. A frame is 1/60 s. Starting a new count on the same label
 * finishes the earlier one on the spot, and destroying the label drops the count without its
 * callback.
 */
#include "core/TextExtension.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace Base {
namespace {

class TextExtensionTest : public engine::ui::UiFixture {
 protected:
  engine::ui::Text& label =
      Element("Coins", MakeCanvas().transform(), {300, 80}).gameObject().AddComponent<engine::ui::Text>();
  float scale() const { return label.transform().localScale().x; }
};

TEST_F(TextExtensionTest, CountsWithTheFormatThenPunchesTheScaleAndCallsBack) {
  int done = 0;
  TextExtension::DONumber(label, 0, 100, [&] { ++done; });
  StepFrames(30);
  EXPECT_EQ(label.text(), "100");
  // 0.125 s is 7.5 frames, so frame 7 is just short of the peak, hence the tolerance.
  StepFrames(7);
  EXPECT_NEAR(scale(), 1.1f, 0.02f);  // up in 0.125 s
  EXPECT_EQ(done, 0);
  StepFrames(16);  // down in 0.25 s
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TextExtensionTest, NewCountCompletesTheEarlierOneOfTheSameLabelAtOnce) {
  int first = 0, second = 0;
  TextExtension::DONumber(label, 0, 100, 1.0f, "0.00", [&] { ++first; });
  StepFrames(10);
  TextExtension::DONumber(label, 500, 600, [&] { ++second; });
  EXPECT_EQ(first, 1);  // count and punch jumped to their end
  EXPECT_EQ(label.text(), "100.00");
  EXPECT_FLOAT_EQ(scale(), 1);
  // One frame into the second count, the text must already come from its range, not from the first
  // count.
  StepFrames(1);
  EXPECT_GE(std::stof(label.text()), 500);
  EXPECT_LT(std::stof(label.text()), 600);
  StepFrames(60);
  EXPECT_EQ(label.text(), "600");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
}

TEST_F(TextExtensionTest, CountStopsWithItsLabel) {
  int done = 0;
  TextExtension::DONumber(label, 0, 100, [&] { ++done; });
  StepFrames(5);
  engine::DestroyImmediate(label.gameObject());
  StepFrames(60);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace Base
