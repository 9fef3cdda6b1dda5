/*
 * Checks a queue that takes callables and coroutines from other threads and runs them on the main
 * thread. Enqueue only stores the work; StepFrames, called from the test thread, makes the
 * dispatcher drain it. The tests pin the order per producer, work added while draining, work that
 * throws, a coroutine that lasts over more than one frame, and whether the dispatcher survives a
 * scene load.
 */
#include "core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class MainThreadDispatcherTest : public testing_support::EngineFixture {
 protected:
  MainThreadDispatcher& dispatcher =
      world().CreateGameObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadDispatcherTest, WorkFromTwoThreadsRunsOnTheMainThreadInTheNextFrameInPerThreadOrder) {
  constexpr int kPerThread = 200;
  struct Run {
    int producer;
    int sequence;
    std::thread::id thread;
  };
  std::vector<Run> runs;  // written only by the queued work, so only on the main thread
  std::latch start(2);
  auto produce = [&](int producer) {
    start.arrive_and_wait();  // both threads enqueue at once, so their work interleaves
    for (int i = 0; i < kPerThread; ++i) {
      MainThreadDispatcher::Enqueue([&runs, producer, i] {
        runs.push_back({producer, i, std::this_thread::get_id()});
      });
    }
  };
  std::thread a(produce, 0), b(produce, 1);
  // Joining first means that all 400 items are queued before the frame starts; the empty runs then
  // shows that Enqueue itself executes nothing.
  a.join();
  b.join();
  EXPECT_TRUE(runs.empty());

  StepFrames(1);

  ASSERT_EQ(runs.size(), 2u * kPerThread);
  // The next sequence number due from each producer. Order between the two threads is free, so
  // (0,0), (1,0), (0,1) passes, but (0,1) before (0,0) fails.
  int next[2] = {0, 0};
  for (const Run& r : runs) {
    EXPECT_EQ(r.thread, mainThread);
    EXPECT_EQ(r.sequence, next[r.producer]++);
  }
}

TEST_F(MainThreadDispatcherTest, WorkEnqueuedDuringADrainRunsInTheSameDrain) {
  std::vector<std::pair<std::string, int>> runs;
  std::thread producer([&runs] {
    MainThreadDispatcher::Enqueue([&runs] {
      runs.emplace_back("outer", engine::Time::frameCount());
      // Called on the main thread from inside the drain, so the queue must accept new items while
      // one of them is running.
      MainThreadDispatcher::Enqueue([&runs] {
        runs.emplace_back("inner", engine::Time::frameCount());
        MainThreadDispatcher::Enqueue(
            [&runs] { runs.emplace_back("innermost", engine::Time::frameCount()); });
      });
    });
  });
  producer.join();

  StepFrames(1);

  const int frame = engine::Time::frameCount();
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{
                      {"outer", frame}, {"inner", frame}, {"innermost", frame}}));
}

TEST_F(MainThreadDispatcherTest, ThrowingWorkIsLoggedAndTheDrainGoesOn) {
  bool laterRan = false;
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("callback failed"); });
  MainThreadDispatcher::Enqueue([&laterRan] { laterRan = true; });

  StepFrames(1);

  EXPECT_TRUE(log().ContainsFragment("callback failed"));
  EXPECT_TRUE(laterRan);
}

// The vector comes by pointer and is used again after the suspension, so it must outlive the
// coroutine.
engine::Routine TwoFrames(std::vector<int>* frames) {
  frames->push_back(engine::Time::frameCount());
  co_await engine::NextFrame{};
  frames->push_back(engine::Time::frameCount());
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineStartsOnTheDispatcherAndResumesOnLaterFrames) {
  std::vector<int> frames;
  std::thread producer([&frames] { MainThreadDispatcher::Enqueue(TwoFrames(&frames)); });
  producer.join();

  StepFrames(1);
  EXPECT_EQ(frames.size(), 1u);
  // The routine is now suspended at NextFrame and counts as the dispatcher's until it finishes.
  EXPECT_EQ(world().routines().CountFor(dispatcher), 1);

  StepFrames(1);
  EXPECT_EQ(frames, (std::vector<int>{frames[0], frames[0] + 1}));
}

using MainThreadDispatcherSceneTest = testing_support::EngineFixture;

TEST_F(MainThreadDispatcherSceneTest, DontDestroyOnLoadDecidesWhetherItSurvivesASceneLoad) {
  world().scenes().RegisterScene("Next", [](engine::Scene&) {});
  for (bool dontDestroyOnLoad : {true, false}) {
    SCOPED_TRACE(dontDestroyOnLoad);
    {
      // The inner scope ends the build, and so wakes the dispatcher, with dontDestroyOnLoad
      // already set and before the scene load.
      engine::World::Build build(world());
      world()
          .CreateGameObject("MainThreadDispatcher")
          .AddComponent<MainThreadDispatcher>()
          .dontDestroyOnLoad = dontDestroyOnLoad;
    }
    ASSERT_TRUE(world().scenes().LoadScene("Next"));
    StepFrames(1);
    EXPECT_EQ(static_cast<bool>(MainThreadDispatcher::instance), dontDestroyOnLoad);
    // Removes the survivor of the first pass, so that the second starts without an instance.
    if (MainThreadDispatcher::instance)
      engine::DestroyImmediate(MainThreadDispatcher::instance->gameObject());
  }
}

}  // namespace
}  // namespace Base
