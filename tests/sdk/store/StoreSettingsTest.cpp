// The store's section of services.json: the shipped catalogue and stand-in key, owned products, and every
// malformed form refused with the key that is wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sdk/ServiceSettings.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::store {
namespace {

class StoreSettingsTest : public testing_support::ServicesFixture {};

// Wraps the text of one store section into a whole settings document. Text that is not JSON at all
// throws nlohmann's own parse error, which the catch further down does not take.
ServiceSettings Parse(const std::string& store) {
  return ServiceSettings::Parse(nlohmann::json::parse(R"({"store": )" + store + "}"));
}

TEST_F(StoreSettingsTest, TheShippedStoreSellsRemoveAdsAndSignsWithItsStandInKey) {
  RestartServices(ServiceSettings::Load());
  Store& store = services().store();
  // Guards the index below; a second shipped product also fails here and needs this test extended.
  ASSERT_EQ(services().settings().store.products.size(), 1u);
  const CatalogueEntry& removeAds = services().settings().store.products[0];
  EXPECT_EQ(removeAds.type, ProductType::NonConsumable);
  // The public key follows from the signing key, so changing the key in the shipped settings means
  // changing this text too.
  EXPECT_EQ(store.publicKey(), "83a928f0e941269c7b479078d527bd560ddbf3dcd783d745f27a75786ebc96f1");
  EXPECT_EQ(store.script("Purchase").Next().latency, Latency::UnscaledSeconds(1));
  EXPECT_FALSE(store.Owns(removeAds.id));
}

TEST_F(StoreSettingsTest, OwnedProductsAreOwnedFromTheStartAndNoKeyMeansAFreshOne) {
  // Product a gives no type and is still accepted as owned, while an owned Consumable is refused
  // in the malformed cases, so a missing type counts as NonConsumable. Its title and currency may
  // be absent as well.
  RestartServices(Parse(R"({"products": [{"id": "a", "price": "$1"}, {"id": "b", "type": "Consumable",
                             "price": "$2", "title": "B", "currency": "EUR"}], "owned": ["a"]})"));
  EXPECT_TRUE(services().store().Owns("a"));
  EXPECT_FALSE(services().store().Owns("b"));
  // Kept as a copy, because the restart below brings up another store.
  const std::string first = services().store().publicKey();
  // The settings are the same ones, so a different key shows that it is made when the store starts
  // and is not written back into them.
  RestartServices(services().settings());
  EXPECT_EQ(first.size(), 64u);
  EXPECT_NE(services().store().publicKey(), first);
}

TEST_F(StoreSettingsTest, AMalformedStoreSectionNamesTheWrongKey) {
  struct Case {
    const char* store;
    const char* reason;
  };
  // Each section has one thing wrong, and the reason starts with its path and index: the repeated
  // id is the second entry, hence products[1].
  for (const Case& c : {
           Case{R"({"shop": 1})", "store: unknown key 'shop'"},
           Case{R"({"products": {}})", "store.products: expected an array"},
           Case{R"({"products": [{"price": "$1"}]})", "store.products[0].id: expected a product id"},
           Case{R"({"products": [{"id": "a"}]})", "store.products[0].price: expected the localised price"},
           Case{R"({"products": [{"id": "a", "price": "$1", "type": "Subscription"}]})",
                "store.products[0].type: expected Consumable or NonConsumable"},
           Case{R"({"products": [{"id": "a", "price": "$1"}, {"id": "a", "price": "$2"}]})",
                "store.products[1].id: a second product 'a'"},
           Case{R"({"products": [{"id": "a", "price": "$1", "type": "Consumable"}], "owned": ["a"]})",
                "store.owned[0]: expected a non-consumable of store.products"},
           Case{R"({"owned": ["nothing"]})", "store.owned[0]: expected a non-consumable"},
           Case{R"({"signingKey": "91ae7c84"})", "store.signingKey: expected 64 hex digits"},
           Case{R"({"signingKey": "zzae7c84cdf1dc6f1f3b01895ad2fd746c0ceb9799830d55c9f230410a8beeca"})",
                "store.signingKey: expected 64 hex digits"},
           Case{R"({"scripts": {"Purchase": {"outcome": "maybe"}}})", "store.scripts.Purchase.outcome"},
       }) {
    SCOPED_TRACE(c.store);
    try {
      Parse(c.store);
      // Reached only when Parse returns. It records the failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // A search rather than an equality, so a reason may be just the start of the message, as
      // with the shorter store.owned[0] case.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace sdk::store
