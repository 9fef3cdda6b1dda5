// The in-game ad service's hook: its initialisation step only waits for the player's data, inside the
// ads manager's start-up, and the surfaces placed in scenes take themselves away.
#include "ads/AdvertyHelper.h"

#include <gtest/gtest.h>

#include "ads/AdvertyGO.h"
#include "data/profile/DataManager.h"
#include "tests/ads/AdsFixture.h"
#include "tests/data/ForgetDataManager.h"

namespace Base::Ads {
namespace {

/// Runs the initialisation step on an object of its own.
class Waiter final : public engine::Behaviour {
 public:
  // Turns true only after the awaited step has returned, so it tells a finished wait from one
  // still pending.
  bool done = false;
  engine::Routine Run() {
    co_await AdvertyHelper::DOInit();
    done = true;
  }
};

// Starts each test with no data loaded, then lets it decide when loading happens. UnloadedData()
// supplies a manager that waits to be told, StartWaiting() begins the step, and DOLoad() releases
// it. The data manager's static state is forgotten both before and after, so no test inherits a
// finished load.
class AdvertyTest : public AdsFixture {
 protected:
  AdvertyTest() { data_testing::ForgetDataManager(); }
  ~AdvertyTest() override { data_testing::ForgetDataManager(); }

  /// A data manager that has not loaded yet.
  DataManager& UnloadedData() {
    auto& data = engine::CreateGameObject("DataManager").AddComponent<DataManager>();
    // Set before any frame is stepped, so the component does not begin loading by itself.
    data.loadOnStart = false;
    return data;
  }
  Waiter& StartWaiting() {
    auto& waiter = engine::CreateGameObject("Waiter").AddComponent<Waiter>();
    // The routine runs up to its first real wait inside this call, which is why a test may read
    // done without stepping a frame.
    waiter.StartCoroutine(waiter.Run());
    return waiter;
  }
};

TEST_F(AdvertyTest, TheAdsManagerCarriesTheHelper) {
  EXPECT_EQ(AdvertyHelper::instance.get(), manager().GetComponent<AdvertyHelper>());
  EXPECT_EQ(AdvertyHelper::TAG, "[ADVERTY] ");
}

TEST_F(AdvertyTest, ItEndsAtOnceWithoutAHelperOrOnceInitialised) {
  UnloadedData();
  // The data is not loaded, so finishing at once shows that the wait was skipped. Clearing the
  // flag below leaves the missing helper as the only reason for the second early end.
  AdvertyHelper::IsInit = true;
  EXPECT_TRUE(StartWaiting().done);
  AdvertyHelper::IsInit = false;
  engine::DestroyImmediate(*AdvertyHelper::instance);
  EXPECT_TRUE(StartWaiting().done);
}

TEST_F(AdvertyTest, ItWaitsForTheDataToLoadAndStartsNothing) {
  DataManager& data = UnloadedData();
  Waiter& waiter = StartWaiting();
  Settle(30);
  EXPECT_FALSE(waiter.done);
  data.StartCoroutine(DataManager::DOLoad());
  ASSERT_TRUE(SettleUntil([] { return DataManager::IsLoaded; }));
  // One more frame lets the waiting routine notice that the data has arrived.
  Settle(1);
  EXPECT_TRUE(waiter.done);
  EXPECT_FALSE(AdvertyHelper::IsInit);
}

TEST_F(AdvertyTest, TheAdsManagerIsInitialisedOnlyOnceTheDataHasLoaded) {
  DataManager& data = UnloadedData();
  StepFrames(1);
  manager().StartCoroutine(AdsManager::DOInit(false));
  // A long settle with no data gives the start-up every chance to finish early.
  Settle(150);
  EXPECT_FALSE(AdsManager::IsInit);
  data.StartCoroutine(DataManager::DOLoad());
  EXPECT_TRUE(SettleUntil([] { return AdsManager::IsInit; }));
}

TEST_F(AdvertyTest, AnInGameAdSurfaceIsGoneOnceEnabled) {
  engine::GameObject& shown = engine::CreateGameObject("Billboard");
  shown.AddComponent<AdvertyGO>();
  engine::GameObject& hidden = engine::CreateGameObject("HiddenBillboard");
  // Deactivated before the component is added, so the surface is not enabled until later and has
  // to survive the first settle.
  hidden.SetActive(false);
  hidden.AddComponent<AdvertyGO>();
  // These references turn false once their object is destroyed, so they can be tested after it has
  // gone.
  const engine::Ref<engine::GameObject> first(shown), second(hidden);
  Settle(1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  second->SetActive(true);
  Settle(1);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Base::Ads
