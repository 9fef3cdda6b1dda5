/*
 * Checks when a scheduled callback runs, by stepping the engine frame by frame and noting the
 * frame count inside the callback. A callback first waits out its latency and then goes where its
 * delivery says: at once, or at the start of a frame. Callbacks run one by one from the
 * scheduler's queue, and one that throws does not keep back the rest.
 */
#include "sdk/CallbackScheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "tests/support/EngineFixture.h"

namespace sdk {
namespace {

class CallbackSchedulerTest : public testing_support::EngineFixture {
 protected:
  CallbackScheduler scheduler{engine()};
};

TEST_F(CallbackSchedulerTest, ImmediateRunsInTheCallAndMainNextFrameAtTheStartOfTheNextFrame) {
  // Moves off the first frames so that the expected numbers are plain: the count stands at 3, and
  // the next frame is 4.
  StepFrames(3);
  std::vector<std::string> order;
  scheduler.Schedule(Latency::None(), Delivery::MainNextFrame, [&] {
    order.push_back("next frame " + std::to_string(engine::Time::frameCount()));
    // Scheduled while delivering: waits for the frame after, not this drain.
    scheduler.Schedule(Latency::None(), Delivery::MainNextFrame,
                       [&] { order.push_back("frame after " + std::to_string(engine::Time::frameCount())); });
  });
  // Scheduled second but run first, since it does not wait for a frame.
  scheduler.Schedule(Latency::None(), Delivery::Immediate, [&] { order.push_back("in the call"); });
  EXPECT_EQ(order, (std::vector<std::string>{"in the call"}));

  StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"in the call", "next frame 4"}));
  StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"in the call", "next frame 4", "frame after 5"}));
}

TEST_F(CallbackSchedulerTest, LatencyRunsOutInFramesOrScaledOrUnscaledSecondsOrNever) {
  struct Case {
    const char* name;
    Latency latency;
    float timeScale;
    // Counted from the moment of scheduling; empty means not delivered within the frames stepped.
    std::optional<int> deliveredOnFrame;
  };
  // The second-based cases rest on 60 frames a second: 0.5 s takes 30 frames, at double speed 15.
  // At time scale 0 scaled time does not advance, while unscaled time still needs its 30.
  const std::vector<Case> cases = {
      {"three frames", Latency::Frames(3), 1, 3},
      {"half a scaled second", Latency::Seconds(0.5), 1, 30},
      {"half a scaled second at double speed", Latency::Seconds(0.5), 2, 15},
      {"scaled seconds stand still at time scale 0", Latency::Seconds(0.5), 0, std::nullopt},
      {"unscaled seconds run at time scale 0", Latency::UnscaledSeconds(0.5), 0, 30},
      {"never", Latency::Never(), 1, std::nullopt},
  };
  for (const Case& c : cases) {
    for (Delivery delivery : {Delivery::Immediate, Delivery::MainNextFrame}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::string(DeliveryName(delivery)));
      // A scheduler for each case keeps callbacks that never fire from counting in the next case's
      // pending().
      CallbackScheduler local(engine());
      engine::Time::SetTimeScale(c.timeScale);
      // The engine's frame count runs on from case to case, so only the difference can be
      // compared.
      const int start = engine::Time::frameCount();
      std::optional<int> deliveredOn;
      local.Schedule(c.latency, delivery, [&] { deliveredOn = engine::Time::frameCount() - start; });
      // Four times the longest finite wait of 30 frames, enough to tell late from never.
      StepFrames(120);
      // Both deliveries expect the same frame: once a latency runs out, MainNextFrame adds no
      // further frame.
      EXPECT_EQ(deliveredOn, c.deliveredOnFrame);
      EXPECT_EQ(local.pending(), c.deliveredOnFrame ? 0u : 1u);
    }
  }
}

TEST_F(CallbackSchedulerTest, AThrowingCallbackIsLoggedAndTheOthersAreStillDelivered) {
  bool later = false;
  // The throwing callback is scheduled first, so the second runs only if the exception is caught
  // around each callback and not around the whole drain.
  scheduler.Schedule(Latency::None(), Delivery::MainNextFrame,
                     [] { throw std::runtime_error("broken handler"); });
  scheduler.Schedule(Latency::None(), Delivery::MainNextFrame, [&] { later = true; });
  StepFrames(1);
  EXPECT_TRUE(log().Contains("[Services] a callback threw: broken handler"));
  EXPECT_TRUE(later);
}

}  // namespace
}  // namespace sdk
