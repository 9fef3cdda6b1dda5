// The ads manager's object destroyed while ads are on screen (a scene change, a quit): the networks'
// later events find nothing to reach.
#include <gtest/gtest.h>

#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

class AdsLifetimeTest : public AdsFixture {};

TEST_F(AdsLifetimeTest, EventsOnTheMainThreadAfterTheManagerWentReachNothing) {
  DestroyTheManagerWhileAdsPlay(sdk::Delivery::MainNextFrame);
}

}  // namespace
}  // namespace Base::Ads
