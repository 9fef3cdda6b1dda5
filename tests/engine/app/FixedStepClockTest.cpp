#include "engine/app/FixedStepClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr int kMaxSteps = 5;

FixedStepClock::TimePoint At(nanoseconds sinceStart) {
  return FixedStepClock::TimePoint{} + sinceStart;
}

// Starts at 0 and draws `fps` times a second for one second; answers the steps taken at each draw.
std::vector<int> StepsPerDrawOverOneSecond(int fps) {
  FixedStepClock clock(60, kMaxSteps);
  clock.Start(At({}));
  std::vector<int> steps;
  // Rounded up to whole nanoseconds, so that the i-th draw is never a hair before i / fps s.
  for (int i = 0; i <= fps; ++i)
    steps.push_back(clock.Advance(At(nanoseconds((1'000'000'000LL * i + fps - 1) / fps))));
  return steps;
}

TEST(FixedStepClockTest, GameTimeFollowsTheWallClockAtAnyDrawRateTheCapAllows) {
  struct Case {
    int fps;
    int steps;  // in the first second, counting the step due at the start
    int mostInOneDraw;
  };
  const Case cases[] = {
      {60, 61, 1},
      {144, 61, 1},  // some draws step nothing
      {30, 61, 2},
      {12, 61, kMaxSteps},                // a loaded software renderer
      {7, 1 + 7 * kMaxSteps, kMaxSteps},  // too slow to keep up: the game slows down
  };
  for (const Case& c : cases) {
    const std::vector<int> steps = StepsPerDrawOverOneSecond(c.fps);
    EXPECT_EQ(steps.front(), 1) << c.fps << " fps: the first step is due at once";
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), c.steps) << c.fps << " fps";
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), c.mostInOneDraw) << c.fps << " fps";
  }
}

TEST(FixedStepClockTest, UnevenDrawsAddUpToExactlySixtyStepsASecond) {
  FixedStepClock clock(60, kMaxSteps);
  clock.Start(At({}));
  int steps = clock.Advance(At({}));
  // A minute of draws 7, 23, 3, 16 and 11 ms apart: no rounding is left to creep in.
  const int gaps[] = {7, 23, 3, 16, 11};
  milliseconds now{};
  for (int i = 0; now < std::chrono::minutes(1); ++i) {
    now += milliseconds(gaps[i % 5]);
    steps += clock.Advance(At(now));
  }
  EXPECT_EQ(steps, 60 * 60 + 1);
}

TEST(FixedStepClockTest, AStallRunsAtMostTheCapAndDropsTheRest) {
  FixedStepClock clock(60, kMaxSteps);
  clock.Start(At({}));
  EXPECT_EQ(clock.Advance(At({})), 1);
  // Two seconds lost in a debugger, plus a quarter of a step.
  const nanoseconds stall = std::chrono::seconds(2) + nanoseconds(1'000'000'000 / 240);
  EXPECT_EQ(clock.Advance(At(stall)), kMaxSteps);
  EXPECT_EQ(clock.Advance(At(stall)), 0) << "the lost time is not caught up later";
  // The quarter step left over still counts: three quarters more make a step.
  EXPECT_EQ(clock.Advance(At(stall + nanoseconds(1'000'000'000 / 80) + nanoseconds(1))), 1);
}

TEST(FixedStepClockTest, NextDueIsWhenTheNextStepFalls) {
  FixedStepClock clock(60, kMaxSteps);
  clock.Start(At({}));
  EXPECT_EQ(clock.nextDue(), At({})) << "the first step is due at once";
  EXPECT_EQ(clock.Advance(At({})), 1);
  const FixedStepClock::TimePoint due = clock.nextDue();
  EXPECT_EQ(due, At(nanoseconds(16'666'667)));
  EXPECT_EQ(clock.Advance(At(milliseconds(5))), 0);
  EXPECT_EQ(clock.nextDue(), due) << "waking early does not move the next step";
  EXPECT_EQ(clock.Advance(due - nanoseconds(1)), 0);
  EXPECT_EQ(clock.Advance(due), 1);
}

}  // namespace
}  // namespace engine
