/*
 * Checks the order of calls in an event and what happens when subscribers are added, removed or
 * throw while it is notifying, then the same order for a list of labelled actions. Subscribers
 * record into a local vector, so one comparison shows both who ran and when.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/event/ActionList.h"

namespace engine {
namespace {

TEST(Event, CallsSubscribersInOrderAndSubscriptionsDuringANotificationCountFromTheNext) {
  Event<int> e;
  std::vector<int> seen;
  Connection late;
  // Each entry is the value times 10 plus the subscriber's number: 23 is the third subscriber
  // called with 2.
  e.Add([&](int v) { seen.push_back(v * 10 + 1); });
  e.Add([&](int v) {
    seen.push_back(v * 10 + 2);
    // The check keeps the second notification from adding yet another subscriber.
    if (!late.connected()) late = e.Add([&](int w) { seen.push_back(w * 10 + 3); });
  });
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{11, 12}));
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 21, 22, 23}));
}

TEST(Event, RemovedDuringANotificationIsNotCalledAgain) {
  Event<> e;
  std::vector<int> seen;
  Connection second;
  e.Add([&] {
    seen.push_back(1);
    // The connection is filled in only after this subscriber is added, so it is captured by
    // reference. It drops the second subscriber before its turn in the first notification.
    second.Disconnect();
  });
  second = e.Add([&] { seen.push_back(2); });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));
}

TEST(Event, ScopedConnectionUnsubscribesAndOutlivingTheEventIsSafe) {
  std::vector<int> seen;
  auto e = std::make_unique<Event<int>>();
  {
    ScopedConnection c = e->Add([&](int v) { seen.push_back(v); });
    e->Invoke(1);
  }
  e->Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  ScopedConnection dangling = e->Add([](int) {});
  e.reset();
  dangling.Disconnect();  // the event is gone: nothing to do, nothing to crash
  EXPECT_FALSE(dangling.connected());
}

TEST(Event, ThrowingSubscriberStopsTheRestOfThatNotification) {
  Event<> e;
  int after = 0;
  e.Add([] { throw std::runtime_error("fail"); });
  e.Add([&] { ++after; });
  // The exception passes through to the caller of Invoke, and the subscriber added second isn't
  // reached.
  EXPECT_THROW(e.Invoke(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(ActionList, RunsInOrderAndDescribesItself) {
  ActionList list;
  std::vector<int> seen;
  list.Add([&] { seen.push_back(1); }, "Panel.SetActive");
  list.Add([&] { seen.push_back(2); }, "Sound.Play");
  list.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.Describe(), "ActionList[2]: Panel.SetActive, Sound.Play");
  EXPECT_EQ(ActionList{}.Describe(), "ActionList[0]");
}

}  // namespace
}  // namespace engine
