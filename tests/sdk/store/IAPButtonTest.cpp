// The purchase package's button: a click on the button it drives buys or restores, its product is fetched
// when it starts, and its four events come only while it is enabled.
#include "sdk/store/IAPButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "tests/sdk/store/TestProducts.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::store {
namespace {

using test_products::kNoAds;

class IAPButtonTest : public testing_support::ServicesFixture {
 protected:
  IAPButtonTest() {
    services().store().AddProduct({kNoAds, ProductType::NonConsumable, "$2.99", "Remove Ads", "USD"});
  }

  /// A button object of `type`, set up as scene assembly does, whose package button writes every event it
  /// raises into `events`.
  IAPButton& Make(IAPButton::ButtonType type) {
    IAPButton* made = nullptr;
    {
      engine::World::Build build(world());
      engine::GameObject& object = engine::CreateGameObject("Button");
      auto& button = object.AddComponent<engine::ui::Button>();
      made = &object.AddComponent<IAPButton>();
      made->productId = type == IAPButton::ButtonType::Purchase ? kNoAds : "";
      made->buttonType = type;
      made->Drive(&button);
    }
    IAPButton& iap = *made;
    connections_.emplace_back(iap.onProductFetched.Add([this](const Product& p) {
      events.push_back("fetched " + p.id + " " + p.metadata.localizedPriceString);
    }));
    connections_.emplace_back(iap.onPurchaseComplete.Add([this](const Product& p) {
      events.push_back("complete " + p.id + (p.hasReceipt() ? " with receipt" : ""));
    }));
    connections_.emplace_back(
        iap.onPurchaseFailed.Add([this](const Product&, const PurchaseFailureDescription& f) {
          events.push_back("failed " + f.productId + " " + f.message);
        }));
    connections_.emplace_back(iap.onTransactionsRestored.Add([this](bool ok, const std::string& message) {
      events.push_back(std::string("restored ") + (ok ? "ok" : "failed: " + message));
    }));
    return iap;
  }
  static void Click(IAPButton& iap) { iap.button()->onClick(); }

  std::vector<std::string> events;

 private:
  std::vector<engine::ScopedConnection> connections_;
};

TEST_F(IAPButtonTest, APurchaseButtonFetchesItsPriceAndAClickBuysItsProduct) {
  IAPButton& iap = Make(IAPButton::ButtonType::Purchase);
  Settle(2);
  EXPECT_EQ(events, (std::vector<std::string>{"fetched test.removeads $2.99"}));
  Click(iap);
  Settle(1);
  Click(iap);  // owned now
  Settle(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"fetched test.removeads $2.99", "complete test.removeads with receipt",
                                      "failed test.removeads DuplicateTransaction"}));
}

TEST_F(IAPButtonTest, ARestoreButtonRaisesEachRestoredProductThenTheRestore) {
  services().store().GrantOwnership(kNoAds);
  IAPButton& restore = Make(IAPButton::ButtonType::Restore);
  Settle(2);
  EXPECT_TRUE(events.empty()) << "a restore button has no product to fetch";
  Click(restore);
  services().store().script("RestoreTransactions").Queue(sdk::Outcome::Failure(1, "offline"));
  Settle(1);
  Click(restore);
  Settle(1);
  EXPECT_EQ(events, (std::vector<std::string>{"complete test.removeads with receipt", "restored ok",
                                              "restored failed: offline"}));
}

TEST_F(IAPButtonTest, ADisabledButtonNeitherBuysNorHearsAndEnablingItConnectsOnce) {
  IAPButton& iap = Make(IAPButton::ButtonType::Purchase);
  Settle(2);
  events.clear();
  services().store().script("Purchase").Queue(sdk::Outcome::Success(sdk::Latency::Frames(3)));
  Click(iap);
  iap.gameObject().SetActive(false);
  Click(iap);
  Settle(5);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(services().recorder().Count("store.Purchase"), 1) << "the disabled button's click did nothing";
  iap.gameObject().SetActive(true);
  iap.gameObject().SetActive(false);
  iap.gameObject().SetActive(true);
  Settle(2);
  EXPECT_EQ(events, (std::vector<std::string>{"complete test.removeads with receipt"}))
      << "the completion it missed comes once it listens again, and only once";
}

class IAPButtonWithoutServicesTest : public testing_support::EngineFixture {};

TEST_F(IAPButtonWithoutServicesTest, TheButtonSaysSoAndAClickDoesNothing) {
  engine::GameObject& object = engine::CreateGameObject("Button");
  auto& button = object.AddComponent<engine::ui::Button>();
  auto& iap = object.AddComponent<IAPButton>();
  iap.productId = kNoAds;
  iap.Drive(&button);
  StepFrames(1);
  button.onClick();
  EXPECT_EQ(log().Count("[store] no services: the purchase button does nothing"), 3)
      << "when enabled, when started and at the click";
}

}  // namespace
}  // namespace sdk::store
