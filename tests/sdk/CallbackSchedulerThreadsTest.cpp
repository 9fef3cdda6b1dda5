/*
 * Checks on which thread the scheduler runs a callback, and the optional work that goes before it,
 * by comparing thread ids with that of the test. Stepping frames lets latencies run out and
 * delivers main-thread callbacks, while JoinWorkers waits for the worker threads. The tests join
 * before they read plain variables that a worker wrote.
 */
#include "sdk/CallbackScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/app/Time.h"
#include "tests/support/EngineFixture.h"

namespace sdk {
namespace {

class CallbackSchedulerThreadsTest : public testing_support::EngineFixture {
 protected:
  CallbackScheduler scheduler{engine()};
  // Taken while the fixture is built, which happens on the thread that also runs the test and
  // steps the frames.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(CallbackSchedulerThreadsTest, WorkerDeliveryArrivesOnAnotherThreadOnceItsFramesHavePassed) {
  std::thread::id at;
  std::atomic<bool> delivered{false};
  scheduler.Schedule(Latency::Frames(2), Delivery::WorkerThread, [&] {
    at = std::this_thread::get_id();
    delivered = true;
  });
  StepFrames(1);
  // Joining first gives the check below its weight: a worker started one frame too early would
  // have finished by now and set the flag.
  scheduler.JoinWorkers();
  EXPECT_FALSE(delivered);

  StepFrames(1);
  scheduler.JoinWorkers();
  ASSERT_TRUE(delivered);
  EXPECT_NE(at, mainThread);
}

TEST_F(CallbackSchedulerThreadsTest, WorkRunsOnAWorkerAndItsCallbackWhereTheDeliverySays) {
  struct Run {
    std::thread::id work, callback;
    int value = 0;
  };
  for (Delivery delivery : {Delivery::MainNextFrame, Delivery::WorkerThread}) {
    SCOPED_TRACE(DeliveryName(delivery));
    // Shared by the work and the callback, which are separate lambdas that may run on different
    // threads.
    auto run = std::make_shared<Run>();
    std::atomic<bool> delivered{false};
    // The work is the last argument but runs first; the callback follows once it has finished.
    scheduler.Schedule(
        Latency::None(), delivery,
        [run, &delivered] {
          run->callback = std::this_thread::get_id();
          EXPECT_EQ(run->value, 42);  // the work's result is visible to the callback
          delivered = true;
        },
        [run] {
          run->work = std::this_thread::get_id();
          run->value = 42;
        });
    scheduler.JoinWorkers();
    // Joining finishes the work in both cases, but a main-thread callback still waits for the next
    // frame to begin.
    if (delivery == Delivery::MainNextFrame) {
      EXPECT_FALSE(delivered);
      StepFrames(1);
    }
    ASSERT_TRUE(delivered);
    EXPECT_NE(run->work, mainThread);
    // With WorkerThread the callback stays on the very thread that did the work.
    EXPECT_EQ(run->callback, delivery == Delivery::MainNextFrame ? mainThread : run->work);
  }
}

TEST_F(CallbackSchedulerThreadsTest, AMainThreadCallbackScheduledFromAWorkerArrivesAtTheNextFrameStart) {
  std::thread::id at;
  int frame = -1;
  std::thread service([&] {
    scheduler.Schedule(Latency::None(), Delivery::MainNextFrame, [&] {
      at = std::this_thread::get_id();
      frame = engine::Time::frameCount();
    });
  });
  // After the join the callback is certainly queued, so the frame it arrives in can be predicted.
  service.join();
  const int before = engine::Time::frameCount();
  EXPECT_EQ(frame, -1);
  StepFrames(1);
  EXPECT_EQ(at, mainThread);
  EXPECT_EQ(frame, before + 1);
}

TEST_F(CallbackSchedulerThreadsTest, ShutdownJoinsRunningWorkersAndDropsWhatIsStillWaiting) {
  std::atomic<int> delivered{0};
  scheduler.Schedule(Latency::None(), Delivery::WorkerThread, [&] { ++delivered; });
  // Still waits for a frame when Shutdown comes, so it is dropped, while the one above has already
  // started and is waited for.
  scheduler.Schedule(Latency::Frames(1), Delivery::WorkerThread, [&] { ++delivered; });
  scheduler.Shutdown();
  EXPECT_EQ(delivered, 1);
  // Steps past the one frame the dropped callback was waiting for, to show that it does not come
  // back.
  StepFrames(2);
  scheduler.JoinWorkers();
  EXPECT_EQ(delivered, 1);
}

}  // namespace
}  // namespace sdk
