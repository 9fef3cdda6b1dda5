// The store stand-in: its catalogue and fetches, how a purchase ends for each scripted answer, pending
// purchases, completions nobody heard, restores and the receipts it issues.
#include "sdk/store/Store.h"

#include <gtest/gtest.h>

#include <deque>

#include <nlohmann/json.hpp>

#include "sdk/store/Receipt.h"
#include "tests/sdk/store/TestProducts.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::store {
namespace {

using test_products::kNoAds;
constexpr const char* kCoins = "test.coins";

class StoreTest : public testing_support::ServicesFixture {
 protected:
  // One product of each type, because ownership and restores treat them differently. The euro
  // price has a comma and a non-ASCII sign, so a price that was parsed or reformatted on the way
  // would show.
  StoreTest() {
    store().AddProduct({kNoAds, ProductType::NonConsumable, "$2.99", "Remove Ads", "USD"});
    store().AddProduct({kCoins, ProductType::Consumable, "0,99 €", "Coins", "EUR"});
  }
  Store& store() { return services().store(); }

  /// Every end of a purchase of `productId` from now on.
  std::vector<PurchaseResult>& Listen(const std::string& productId) {
    // The listener keeps a reference to this element. Growing a deque at its end leaves references
    // to its elements valid, where a growing vector would move them and leave earlier listeners
    // writing to freed memory.
    auto& heard = heard_.emplace_back();
    connections_.emplace_back(
        store().AddPurchaseListener(productId, [&heard](const PurchaseResult& r) { heard.push_back(r); }));
    return heard;
  }

 private:
  std::deque<std::vector<PurchaseResult>> heard_;  // stable addresses
  // Declared after heard_ and so destroyed before it: the connections go first, then the vectors
  // their listeners write to.
  std::vector<engine::ScopedConnection> connections_;
};

TEST_F(StoreTest, AFetchAnswersTheCatalogueEntryAtTheNextFrameOrNothing) {
  struct Case {
    const char* name;
    std::string productId;
    std::optional<Outcome> outcome;
    std::optional<std::string> price;
  };
  for (const Case& c : {Case{"a product of the catalogue", kCoins, {}, "0,99 €"},
                        Case{"a product the store does not sell", "test.unknown", {}, {}},
                        Case{"a failed fetch", kNoAds, Outcome::Failure(1, "offline"), {}},
                        Case{"a canceled fetch", kNoAds, Outcome::Canceled(), {}}}) {
    SCOPED_TRACE(c.name);
    // Each queued outcome is used up by the one fetch of its case. The unknown product has none
    // queued, so its empty answer comes from the catalogue lookup.
    if (c.outcome) store().script("FetchProduct").Queue(*c.outcome);
    std::vector<std::optional<Product>> answers;
    store().FetchProduct(c.productId, [&](std::optional<Product> p) { answers.push_back(std::move(p)); });
    // Callers may rely on the callback not running inside FetchProduct.
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    Settle(1);
    ASSERT_EQ(answers.size(), 1u);
    // Makes the two optionals agree, so a set price below also means that there is a product to
    // dereference.
    ASSERT_EQ(answers[0].has_value(), c.price.has_value());
    if (c.price) {
      EXPECT_EQ(answers[0]->metadata.localizedPriceString, *c.price);
      EXPECT_FALSE(answers[0]->hasReceipt());
    }
  }
  // One for each case: unknown products and failed or canceled fetches are recorded too.
  EXPECT_EQ(services().recorder().Count("store.FetchProduct"), 4);
}

// A failure code picks the reason: 5 is PaymentDeclined, 0 is PurchasingUnavailable, and 42
// matches none and becomes Unknown. The message is the scripted one, or the name of the reason
// when that is empty, as for code 0.
TEST_F(StoreTest, EachScriptedAnswerEndsThePurchaseAsItsReason) {
  struct Case {
    const char* name;
    Outcome outcome;
    PurchaseFailureReason reason;
    std::string message;
  };
  for (const Case& c :
       {Case{"the player cancels", Outcome::Canceled(), PurchaseFailureReason::UserCancelled,
             "UserCancelled"},
        Case{"the bank declines", Outcome::Failure(5, "card declined"),
             PurchaseFailureReason::PaymentDeclined, "card declined"},
        Case{"billing is off", Outcome::Failure(0, ""), PurchaseFailureReason::PurchasingUnavailable,
             "PurchasingUnavailable"},
        Case{"a code of no reason", Outcome::Failure(42, "odd"), PurchaseFailureReason::Unknown, "odd"}}) {
    SCOPED_TRACE(c.name);
    // Listeners of earlier cases stay connected and hear this purchase too, but only the new
    // vector is checked, so one entry is right in each round.
    auto& heard = Listen(kNoAds);
    store().script("Purchase").Queue(c.outcome);
    store().Purchase(kNoAds);
    Settle(1);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].failure);
    EXPECT_EQ(heard[0].failure->productId, kNoAds);
    EXPECT_EQ(heard[0].failure->reason, c.reason);
    EXPECT_EQ(heard[0].failure->message, c.message);
    EXPECT_FALSE(heard[0].product.hasReceipt());
    EXPECT_FALSE(store().Owns(kNoAds));
    // The next case buys the same product from the same store; a purchase left in progress would
    // have it refused as ExistingPurchasePending.
    EXPECT_EQ(store().purchasesInProgress(), 0u);
  }
}

TEST_F(StoreTest, ACompletedPurchaseCarriesASignedReceiptAndOnlyNonConsumablesAreOwned) {
  auto& noAds = Listen(kNoAds);
  auto& coins = Listen(kCoins);
  // Both purchases run at once, which shows that the limit of one in progress applies per product.
  store().Purchase(kNoAds);
  store().Purchase(kCoins);
  Settle(1);
  ASSERT_EQ(noAds.size(), 1u);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_FALSE(noAds[0].failure);
  EXPECT_TRUE(store().Owns(kNoAds));
  EXPECT_FALSE(store().Owns(kCoins)) << "a consumable is used up";

  const auto receipt = nlohmann::json::parse(noAds[0].product.receipt);
  EXPECT_EQ(receipt[receipt::kStore], receipt::kStoreName);
  EXPECT_EQ(receipt[receipt::kTransactionId], noAds[0].product.transactionID);
  // The payload is a JSON text inside the JSON receipt, so it has to be parsed a second time.
  const auto payload = nlohmann::json::parse(receipt[receipt::kPayload].get<std::string>());
  EXPECT_EQ(payload[receipt::kProductId], kNoAds);
  EXPECT_EQ(payload[receipt::kOrderId], noAds[0].product.transactionID);
  // The signature is in hex, two digits for each byte.
  EXPECT_EQ(receipt[receipt::kSignature].get<std::string>().size(), 2 * receipt::kSignatureBytes);
  EXPECT_NE(noAds[0].product.transactionID, coins[0].product.transactionID);
  EXPECT_EQ(services().recorder().Count("store.Purchase"), 2);
}

TEST_F(StoreTest, PurchasesTheStoreCannotStartAreRefusedAndTheOneInProgressGoesOn) {
  auto& heard = Listen(kNoAds);
  // Two seconds keep the first purchase open while the second call comes in.
  store().script("Purchase").Queue(Outcome::Success(Latency::Seconds(2)));
  store().Purchase(kNoAds);
  store().Purchase(kNoAds);  // while the first is in progress
  Settle(1);
  // The refusal overtakes the purchase: the first entry heard belongs to the second call.
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0].failure);
  EXPECT_EQ(heard[0].failure->reason, PurchaseFailureReason::ExistingPurchasePending);
  StepSeconds(2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FALSE(heard[1].failure) << "the first purchase still completes";

  store().Purchase(kNoAds);  // owned now
  // A listener may name a product that is not in the catalogue; that is how the refusal is heard.
  auto& unknown = Listen("test.unknown");
  store().Purchase("test.unknown");
  Settle(1);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].failure->reason, PurchaseFailureReason::DuplicateTransaction);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].failure->reason, PurchaseFailureReason::ProductUnavailable);
}

// A Purchase answer with the code kPurchasePending ends nothing. It leaves the purchase in
// progress, and the PendingPurchase script then decides when and how it ends.
TEST_F(StoreTest, APendingPurchaseEndsWhenAndAsThePendingScriptSays) {
  struct Case {
    const char* name;
    Outcome settled;
    bool completes;
  };
  for (const Case& c :
       {Case{"approved later", Outcome::Success(Latency::Seconds(3)), true},
        Case{"declined later", Outcome::Failure(5, "declined", Latency::Seconds(3)), false}}) {
    SCOPED_TRACE(c.name);
    // The approved case leaves the product owned, so the next purchase would be refused as a
    // duplicate. The restart clears that, and the catalogue filled by the fixture's constructor as
    // well, hence the product is added again.
    RestartServices({});
    store().AddProduct({kNoAds, ProductType::NonConsumable, "$2.99", "Remove Ads", "USD"});
    auto& heard = Listen(kNoAds);
    store().script("Purchase").Queue(Outcome::Failure(kPurchasePending, ""));
    store().script("PendingPurchase").Queue(c.settled);
    store().Purchase(kNoAds);
    // The pending answer takes 3 seconds: 2 seconds in, nothing has ended, and the next 2 make 4,
    // which is past it.
    StepSeconds(2);
    EXPECT_TRUE(heard.empty()) << "pending: nothing ended yet";
    EXPECT_EQ(store().purchasesInProgress(), 1u);
    StepSeconds(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(!heard[0].failure, c.completes);
    EXPECT_EQ(heard[0].product.hasReceipt(), c.completes);
    EXPECT_EQ(store().Owns(kNoAds), c.completes);
    EXPECT_EQ(store().purchasesInProgress(), 0u);
  }
}

TEST_F(StoreTest, ACompletionNobodyHeardGoesToTheNextListenerOfItsProductOnce) {
  store().script("Purchase").Queue(Outcome::Failure(kPurchasePending, ""));
  store().script("PendingPurchase").Queue(Outcome::Success(Latency::Seconds(1)));
  {
    engine::Connection gone =
        store().AddPurchaseListener(kNoAds, [](const PurchaseResult&) { ADD_FAILURE() << "disconnected"; });
    store().Purchase(kNoAds);
    Settle(1);
    gone.Disconnect();  // the buy button left the screen while the payment was pending
  }
  // The payment is approved after 1 second, when no listener is left, so the store has to keep the
  // result.
  StepSeconds(2);
  auto& coins = Listen(kCoins);
  // The kept result is not handed over inside AddPurchaseListener but in a later frame, so the
  // listener added right after this one still hears it. The coins listener came first and gets
  // nothing, because results are kept by product.
  auto& first = Listen(kNoAds);
  auto& second = Listen(kNoAds);
  Settle(2);
  EXPECT_TRUE(coins.empty());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].product.hasReceipt());
  EXPECT_EQ(second.size(), 1u) << "listeners that joined before its delivery hear it too";
  auto& later = Listen(kNoAds);
  Settle(2);
  EXPECT_TRUE(later.empty()) << "handed over once";
}

TEST_F(StoreTest, ARestoreHandsBackTheOwnedNonConsumablesWithTheirReceipts) {
  store().GrantOwnership(kNoAds);  // bought on another device
  // Completes before the restores are answered, but a consumable is not owned and so must be
  // missing from the list.
  store().Purchase(kCoins);
  Settle(1);
  struct Answer {
    bool ok = false;
    std::string message;
    std::vector<Product> restored;
  };
  std::vector<Answer> answers;
  auto record = [&](bool ok, const std::string& message, const std::vector<Product>& restored) {
    answers.push_back({ok, message, restored});
  };
  store().RestoreTransactions(record);
  // Queued after the first restore has taken its own answer; queued before that call, the failure
  // would go to it instead.
  store().script("RestoreTransactions").Queue(Outcome::Failure(1, "not signed in"));
  store().RestoreTransactions(record);
  Settle(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].ok);
  ASSERT_EQ(answers[0].restored.size(), 1u);
  EXPECT_EQ(answers[0].restored[0].id, kNoAds);
  EXPECT_TRUE(answers[0].restored[0].hasReceipt());
  EXPECT_FALSE(answers[1].ok);
  EXPECT_EQ(answers[1].message, "not signed in");
  EXPECT_TRUE(answers[1].restored.empty());
}

}  // namespace
}  // namespace sdk::store
