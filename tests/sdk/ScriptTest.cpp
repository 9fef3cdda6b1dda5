#include "sdk/Script.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(ScriptTest, AnswersTheQueueOnceInOrderThenTheRepeatedOutcome) {
  Script script(Delivery::WorkerThread);
  script.Repeat(Outcome::Failure(7, "offline", Latency::Frames(2)))
      .Queue(Outcome::Success(Latency::Seconds(1)))
      .Queue(Outcome::Canceled());

  EXPECT_EQ(script.Next(), Outcome::Success(Latency::Seconds(1)));
  EXPECT_EQ(script.Next(), Outcome::Canceled());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(script.Next(), Outcome::Failure(7, "offline", Latency::Frames(2)));
  EXPECT_EQ(script.delivery(), Delivery::WorkerThread);
}

TEST(ScriptTest, ACopyAnswersApartFromItsOriginal) {
  Script original;
  original.Queue(Outcome::Canceled());
  Script copy = original;
  EXPECT_EQ(copy.Next(), Outcome::Canceled());
  EXPECT_EQ(original.queued(), 1u);
  EXPECT_EQ(copy.Next(), Outcome::Success());
}

}  // namespace
}  // namespace sdk
