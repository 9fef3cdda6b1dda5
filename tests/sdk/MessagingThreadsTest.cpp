/*
 * Subscribes handlers to the messaging service, triggers tokens, messages and a permission
 * request, and checks what arrives and on which thread. Tokens and permission answers come from
 * workers, so the tests join these before looking at the results. A script can change this for
 * each call, either by queueing outcomes or by choosing another delivery.
 */
#include "sdk/messaging/Messaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServicesFixture.h"

namespace sdk::messaging {
namespace {

class MessagingThreadsTest : public testing_support::ServicesFixture {
 protected:
  Messaging& messaging() { return services().messaging(); }
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MessagingThreadsTest, TheTokenArrivesOnAWorkerThreadOnceAndRefreshesReachEveryHandler) {
  // Guards both vectors, since the handlers run on worker threads.
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> first, second;
  engine::Connection a = messaging().AddTokenReceived([&](const std::string& token) {
    std::lock_guard lock(mutex);
    first.emplace_back(token, std::this_thread::get_id());
  });
  // Lets the first token arrive before the second handler exists; otherwise that handler might
  // receive it as well.
  services().scheduler().JoinWorkers();
  engine::Connection b = messaging().AddTokenReceived([&](const std::string& token) {
    std::lock_guard lock(mutex);
    second.emplace_back(token, std::this_thread::get_id());
  });
  services().scheduler().JoinWorkers();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].first, MessagingSettings{}.token);
  EXPECT_NE(first[0].second, mainThread);
  // A handler added after the token went out gets no repeat of it and waits for the next refresh.
  EXPECT_TRUE(second.empty());

  messaging().DeliverToken("refreshed-token-5678");
  services().scheduler().JoinWorkers();
  // The first handler now has the initial token and the refresh, the second only the refresh.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].first, "refreshed-token-5678");
}

TEST_F(MessagingThreadsTest, MessagesDeliveredImmediatelyFromAnyThreadRunOnThatThread) {
  // Replaces the delivery for this call, so the handler runs inside DeliverMessage on the caller's
  // thread.
  messaging().script("MessageReceived").SetDelivery(Delivery::Immediate);
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> received;
  engine::Connection c = messaging().AddMessageReceived([&](const Message& m) {
    std::lock_guard lock(mutex);
    received.emplace_back(m.messageId, std::this_thread::get_id());
  });
  std::thread::id senderThread;
  std::thread sender([&] {
    senderThread = std::this_thread::get_id();
    messaging().DeliverMessage({"sender", "m-1", "Title", "Body", {{"k", "v"}}});
  });
  // The join makes both senderThread and the received message readable here without the lock.
  sender.join();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], std::make_pair(std::string("m-1"), senderThread));
}

TEST_F(MessagingThreadsTest, ThePermissionRequestCompletesOnAWorkerThreadAsScripted) {
  // Outcomes are used up in the order queued: the first request succeeds, the second fails.
  messaging().script("RequestPermissionAsync").Queue(Outcome::Success()).Queue(Outcome::Failure(5, "denied"));
  // Atomic because the two answers may come from two workers at once.
  std::atomic<int> answers{0};
  std::thread::id answeredOn;
  Task<> granted = messaging().RequestPermissionAsync([&](const Task<>&) {
    answeredOn = std::this_thread::get_id();
    ++answers;
  });
  Task<> denied = messaging().RequestPermissionAsync([&](const Task<>&) { ++answers; });
  services().scheduler().JoinWorkers();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(granted.IsCompleted());
  EXPECT_NE(answeredOn, mainThread);
  // Here a failure does fault the task, and its code and text become the single entry in errors().
  ASSERT_TRUE(denied.IsFaulted());
  EXPECT_EQ(denied.errors(), (std::vector<ServiceError>{{5, "denied"}}));
}

}  // namespace
}  // namespace sdk::messaging
