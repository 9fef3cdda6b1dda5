/*
 * Lets four threads write to one CallRecorder at once, then checks that no call is lost and that
 * each keeps its name, its thread and its place among that thread's calls.
 */
#include "sdk/CallRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace sdk {
namespace {

TEST(CallRecorderThreadsTest, KeepsEveryCallFromEveryThreadInEachThreadsOrder) {
  constexpr int kThreads = 4, kCalls = 200;
  CallRecorder recorder;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&recorder, t] {
      for (int i = 0; i < kCalls; ++i)
        recorder.Record(t % 2 ? "analytics.LogEvent" : "attribution.SendEvent", {{"thread", t}, {"i", i}});
    });
  }
  for (std::thread& t : threads) t.join();

  ASSERT_EQ(recorder.Calls().size(), std::size_t{kThreads * kCalls});
  // Odd t use this name, so threads 1 and 3 account for 2 * 200 = 400 calls.
  EXPECT_EQ(recorder.Count("analytics.LogEvent"), kThreads / 2 * kCalls);
  std::map<int, int> next;
  std::map<int, std::thread::id> threadOf;
  for (const RecordedCall& c : recorder.Calls()) {
    const int t = c.arguments["thread"];
    EXPECT_EQ(c.arguments["i"], next[t]++);
    EXPECT_EQ(c.name, t % 2 ? "analytics.LogEvent" : "attribution.SendEvent");
    // The first call seen from a thread fixes the id that its later ones must carry.
    if (!threadOf.contains(t)) threadOf[t] = c.thread;
    EXPECT_EQ(c.thread, threadOf[t]);
  }
  for (const RecordedCall& c : recorder.Calls("attribution.SendEvent"))
    EXPECT_EQ(c.arguments["thread"].get<int>() % 2, 0);
}

}  // namespace
}  // namespace sdk
