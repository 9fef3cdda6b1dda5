// The shipped purchase settings and the shipped store stand-in belong together: the store's placeholder
// key signs what the game's public key accepts, for the product the game sells.
#include "ads/PurchaseSettings.h"

#include <gtest/gtest.h>

#include "ads/ReceiptVerifier.h"
#include "sdk/store/Store.h"
#include "tests/support/ServicesFixture.h"

namespace Base::Ads {
namespace {

class PurchaseSettingsTest : public testing_support::ServicesFixture {};

TEST_F(PurchaseSettingsTest, TheShippedStoreSignsWhatTheShippedGameAccepts) {
  const std::optional<PurchaseSettings> settings = PurchaseSettings::Load();
  ASSERT_TRUE(settings);
  RestartServices(sdk::ServiceSettings::Load());
  sdk::store::Store& store = services().store();
  std::optional<sdk::store::PurchaseResult> result;
  engine::ScopedConnection listening = store.AddPurchaseListener(
      settings->removeAdsProductId, [&](const sdk::store::PurchaseResult& r) { result = r; });
  store.Purchase(settings->removeAdsProductId);
  ASSERT_TRUE(SettleUntil([&] { return result.has_value(); }, 120));
  ASSERT_FALSE(result->failure);
  ReceiptVerifier::Result check = ReceiptVerifier(settings->storePublicKey).Verify(result->product.receipt);
  ASSERT_TRUE(check.receipt) << check.refusal;
  EXPECT_EQ(check.receipt->productId, settings->removeAdsProductId);
}

}  // namespace
}  // namespace Base::Ads
