/*
 * Checks how real frame time becomes scaled time and fixed steps, and that a seed repeats its
 * random sequence. The clock tests drive the fixture's engine by whole frames or by one step of a
 * chosen length, then read the static Time values.
 */
#include "engine/app/Time.h"

#include <gtest/gtest.h>

#include "engine/app/Random.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using TimeTest = testing_support::EngineFixture;

TEST_F(TimeTest, HundredTwentyFramesAreExactlyTwoSeconds) {
  // Compared without tolerance: adding 1/60 as a floating-point number 120 times could drift away
  // from 2.
  StepFrames(120);
  EXPECT_EQ(Time::time(), 2.0);
  EXPECT_EQ(Time::unscaledTime(), 2.0);
  EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(TimeTest, TimeScaleSlowsScaledTimeOnly) {
  Time::SetTimeScale(0.5f);
  StepFrames(60);
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
  Time::SetTimeScale(0);
  StepFrames(60);
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  struct Counter : Behaviour {
    int fixed = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++fixed;
      // Read inside FixedUpdate, where the delta is the fixed 1/60 s although the frame itself
      // lasts 1/30 s.
      dt = Time::deltaTime();
    }
  };
  Counter& c = CreateGameObject("c").AddComponent<Counter>();
  engine().Step(1.0 / 30.0);
  EXPECT_EQ(c.fixed, 2);
  EXPECT_FLOAT_EQ(c.dt, 1.0f / 60.0f);
  Time::SetTimeScale(0);
  StepFrames(10);
  EXPECT_EQ(c.fixed, 2);
}

TEST_F(TimeTest, LongFrameIsCappedForScaledTime) {
  // Scaled time takes only a third of a second from this frame, while unscaled time takes all
  // five.
  engine().Step(5.0);
  EXPECT_NEAR(Time::time(), 1.0 / 3.0, 1e-6);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 5.0);
}

TEST(Random, SameSeedGivesSameSequenceAndRangesHold) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10));
  Random::InitState(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<std::size_t>(i)]);
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
  // An empty integer range gives its lower bound. Otherwise the upper bound is excluded for
  // integers.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
}

}  // namespace
}  // namespace engine
