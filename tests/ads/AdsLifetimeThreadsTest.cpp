// The networks' events on worker threads after the ads manager's object was destroyed: they are only
// queued for the main thread, where they find the integrations gone.
#include <gtest/gtest.h>

#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

class AdsLifetimeThreadsTest : public AdsFixture {};

TEST_F(AdsLifetimeThreadsTest, EventsOnWorkerThreadsAfterTheManagerWentReachNothing) {
  DestroyTheManagerWhileAdsPlay(sdk::Delivery::WorkerThread);
}

}  // namespace
}  // namespace Base::Ads
