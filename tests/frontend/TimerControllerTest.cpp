/*
 * Steps an engine world frame by frame to check how countdown components run from their maximum
 * towards zero. Make builds a component that has already started, with its change and completion
 * events wired into the fixture's values and completions fields, which the test bodies then read.
 * TimerController is driven by passing frames, while CounterController and ProcessController are
 * driven by direct ChangeValue calls. Settings go in before the first frame, because starting is
 * what fills the current value.
 */
#include "frontend/TimerController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Brimwood::Core::Base {
namespace {

class TimerControllerTest : public testing_support::EngineFixture {
 protected:
  template <class T>
  T& Make(float maxValue, bool isLoop = false) {
    auto& c = world().CreateGameObject("Widget").AddComponent<T>();
    c.maxValue = maxValue;
    // The compile-time check lets Make accept types that have no isLoop member. For those the
    // isLoop argument is ignored.
    if constexpr (std::is_base_of_v<CounterController, T>) c.isLoop = isLoop;
    c.onChange.Add([this](float v) { values.push_back(v); });
    c.onComplete.Add([this] { ++completions; });
    StepFrames(1);  // Start: currentValue = maxValue
    return c;
  }

  std::vector<float> values;
  int completions = 0;
};

TEST_F(TimerControllerTest, RunsDownFromItsMaximumAndCompletesOnceThenStaysStill) {
  auto& timer = Make<TimerController>(5);
  int starts = 0;
  timer.onTimerStart.Add([&] { ++starts; });
  EXPECT_TRUE(values.empty());  // inactive
  timer.isActive = true;
  StepFrames(1);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(values.size(), 1u);
  // A frame lasts 1/60 s, so the first reported value is about 4.9833.
  EXPECT_NEAR(values[0], 5 - 1.0f / 60, 1e-4f);
  // One frame has already run, so five more seconds exceed the 4.9833 left and the timer must
  // finish inside this step.
  StepSeconds(5);
  EXPECT_EQ(completions, 1);
  // The last frame may carry the value a little below zero, so exactly zero is not required.
  EXPECT_LE(timer.CurrentValue(), 0);
  const auto changes = values.size();
  StepSeconds(1);
  EXPECT_EQ(values.size(), changes);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(TimerControllerTest, StartsActiveWhenAutoStartedAndStopsWithTheTimeScale) {
  auto& timer = world().CreateGameObject("Timer").AddComponent<TimerController>();
  timer.maxValue = 5;
  timer.isAutoStart = true;
  StepFrames(1);
  EXPECT_TRUE(timer.IsActive());
  engine::Time::SetTimeScale(0);
  const float before = timer.CurrentValue();
  StepFrames(30);
  EXPECT_FLOAT_EQ(timer.CurrentValue(), before);
}

TEST_F(TimerControllerTest, TimerStartFiresOnEveryActiveFrameAtTheMaximum) {
  auto& timer = Make<TimerController>(5);
  int starts = 0;
  timer.onTimerStart.Add([&] { ++starts; });
  timer.isActive = true;
  StepFrames(10);
  // Frames 2 to 10 ran below the maximum and raised no start. The reset puts the value back at the
  // maximum, so the next active frame raises the second one.
  timer.ResetValue();
  StepFrames(1);
  EXPECT_EQ(starts, 2);  // the first active frame and the first after the reset
}

TEST_F(TimerControllerTest, LoopingCounterRestartsAtEveryCompletion) {
  auto& counter = Make<CounterController>(3, /*isLoop=*/true);
  for (int i = 0; i < 3; ++i) counter.ChangeValue(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(counter.CurrentValue(), 3);
  for (int i = 0; i < 3; ++i) counter.ChangeValue(1);
  EXPECT_EQ(completions, 2);
}

TEST_F(TimerControllerTest, FinishedCounterIgnoresChanges) {
  auto& counter = Make<CounterController>(2);
  counter.ChangeValue(5);
  EXPECT_EQ(completions, 1);
  counter.ChangeValue(1);
  EXPECT_EQ(completions, 1);
  // The value is not clamped at zero: 2 - 5 is reported as -3. The later change of 1 adds no entry
  // because the counter has already finished.
  EXPECT_EQ(values, (std::vector<float>{-3}));
}

TEST_F(TimerControllerTest, ChangeAboveTheMaximumClampsFirstAndSetCurrentValueAnnouncesIt) {
  auto& process = Make<ProcessController>(10);
  process.SetCurrentValue(25);
  process.ChangeValue(4);
  // Setting 25 against a maximum of 10 is reported as 10, and the change of 4 is taken from there,
  // giving 6 and not 21.
  EXPECT_EQ(values, (std::vector<float>{10, 6}));
}

TEST_F(TimerControllerTest, NaNIsIgnoredSoTheValueStillRunsDownAndCompletes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Entry {
    const char* name;
    void (*apply)(ProcessController&, float);
  } entries[] = {
      {"ChangeValue", [](ProcessController& p, float v) { p.ChangeValue(v); }},
      {"SetCurrentValue", [](ProcessController& p, float v) { p.SetCurrentValue(v); }},
      {"SetMaxValue", [](ProcessController& p, float v) { p.SetMaxValue(v); }},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    // The recorders belong to the fixture and outlive a pass, so they are emptied before the next
    // widget is made.
    values.clear();
    completions = 0;
    log().Clear();
    auto& widget = Make<ProcessController>(5);
    entry.apply(widget, nan);
    EXPECT_FLOAT_EQ(widget.CurrentValue(), 5);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(log().ContainsFragment(std::string("Widget ") + entry.name + " was given NaN"));
    // A NaN that had got into the value would survive the subtraction and never compare as at or
    // below zero, so completion proves it was kept out.
    widget.ChangeValue(5);
    EXPECT_EQ(completions, 1);
    widget.ResetValue();
    EXPECT_FLOAT_EQ(widget.CurrentValue(), 5);
  }
}

}  // namespace
}  // namespace Brimwood::Core::Base
