// The store answers on the main thread even when its scripts deliver on worker threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/store/Store.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::store {
namespace {

class StoreThreadsTest : public testing_support::ServicesFixture {};

TEST_F(StoreThreadsTest, WorkerThreadScriptsStillAnswerOnTheMainThread) {
  Store& store = services().store();
  store.AddProduct({"test.removeads", ProductType::NonConsumable, "$2.99", "Remove Ads", "USD"});
  // All three operations answer from a worker, so the store itself has to bring each answer over
  // before it runs a callback.
  for (const char* operation : {"FetchProduct", "Purchase", "RestoreTransactions"})
    store.script(operation).SetDelivery(Delivery::WorkerThread);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  // Records the thread that runs the callback. The vector has no lock, so it depends on the very
  // behaviour tested here.
  auto here = [&] { threads.push_back(std::this_thread::get_id()); };
  engine::ScopedConnection connection =
      store.AddPurchaseListener("test.removeads", [&](const PurchaseResult&) { here(); });
  store.FetchProduct("test.removeads", [&](std::optional<Product>) { here(); });
  store.Purchase("test.removeads");
  store.RestoreTransactions([&](bool, const std::string&, const std::vector<Product>&) { here(); });
  Settle(3);
  // Checks count and thread together: one entry each for fetch, purchase and restore, all from the
  // main thread.
  EXPECT_EQ(threads, std::vector<std::thread::id>(3, main));
}

}  // namespace
}  // namespace sdk::store
