// The remove-ads and restore buttons as a screen holds them, clicked through the interface: buying,
// restoring on a fresh profile, refused receipts, cancelled, failed and pending purchases, the price
// label, and the removed ads surviving a restart and reaching the ads manager.
#include <gtest/gtest.h>

#include "ads/ButtonBuyNoAdsController.h"
#include "ads/ButtonRestoreController.h"
#include "ads/ReceiptStore.h"
#include "data/save/FileData.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ads/PurchaseFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;
using sdk::store::IAPButton;

// Clicks the remove-ads and restore buttons on real interface objects and follows the result into
// the log, the removed-ads flag, the save file, the kept receipts and the ads manager. A test
// usually launches the game's data, makes a button under the shared canvas_, settles so the
// product fetch can answer, clicks, and settles again because the store answers on a later frame.
// Store answers other than the default are queued in its scripts before the call that takes them.
// The negative tests compare the save's bytes before and after, so an unwanted write shows even
// when the flag stays false.
class PurchaseButtonsTest : public PurchaseFixture {
 protected:
  PurchaseButtonsTest() {
    canvas_ = &engine::ui::CreateUiObject("Canvas");
    canvas_->AddComponent<engine::ui::Canvas>();
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  }

  /// The remove-ads button selling `productId`, with its price label, as scene assembly builds it.
  ButtonBuyNoAdsController& BuyButton(const std::string& productId = kNoAds) {
    return Make<ButtonBuyNoAdsController>("BtnRemoveAds", productId, IAPButton::ButtonType::Purchase,
                                          {0, 200});
  }
  ButtonRestoreController& RestoreButton() {
    return Make<ButtonRestoreController>("BtnRestore", "", IAPButton::ButtonType::Restore, {0, -200});
  }
  // Tests assert the returned bool; otherwise an expectation that nothing changed could pass
  // simply because the click never reached the button.
  static bool Click(CodelessIAPButtonController& controller) {
    return engine::ui::Click(*controller.GetComponent<engine::ui::Button>());
  }

  /// What a forced interstitial request hears now.
  std::vector<std::pair<AdEvent, AdType>> ForcedInterstitial() {
    Heard heard;
    AdsManager::ShowInterstitial(heard.callback(), "CompleteLevel", "default", true);
    // Only events that arrive within this settling are returned, so an answer that took longer
    // would look like no answer.
    Settle(60);
    return heard.events;
  }

  /// A purchase the store leaves pending for three seconds, its button hidden meanwhile or not.
  void PendingPurchase(bool leavesTheScreen) {
    Launch();
    ButtonBuyNoAdsController& buy = BuyButton();
    Settle(2);
    // Two scripts work together: the purchase call itself ends at once with the pending code, and
    // the "PendingPurchase" outcome then completes it three seconds later. Both must be queued
    // before the click that uses them.
    store().script("Purchase").Queue(Outcome::Failure(sdk::store::kPurchasePending, ""));
    store().script("PendingPurchase").Queue(Outcome::Success(Latency::Seconds(3)));
    ASSERT_TRUE(Click(buy));
    // The object is deactivated, not destroyed, so the same controller can come back further down
    // and receive the completion.
    if (leavesTheScreen) buy.gameObject().SetActive(false);
    // Two seconds fall inside the three-second delay, so no flag and no receipt file may exist
    // yet. The next two bring the total to about four seconds, past the completion.
    StepSeconds(2);
    EXPECT_FALSE(DataManager::UserData->isRemovedAds()) << "pending";
    EXPECT_FALSE(std::filesystem::exists(ReceiptStore::Path()));
    StepSeconds(2);
    // The store has completed by now in both variants. A visible button has granted the purchase,
    // while a hidden one must still have left the flag false.
    EXPECT_EQ(DataManager::UserData->isRemovedAds(), !leavesTheScreen);
    if (leavesTheScreen) {
      EXPECT_FALSE(log().Contains("IAP: Product test.removeads purchase completed"));
      buy.gameObject().SetActive(true);
      Settle(2);
    }
    EXPECT_TRUE(DataManager::UserData->isRemovedAds());
    // Counting, where a plain search would do for presence, also catches a completion delivered
    // twice, for example once on time and again when the button is shown.
    EXPECT_EQ(log().Count("IAP: Product test.removeads purchase completed"), 1);
  }

  /// The save file's bytes, to tell that nothing was written.
  static std::optional<std::string> SaveBytes() {
    // An empty optional equals only another empty one, so a save that appears during a test counts
    // as a change just as altered bytes do.
    return engine::AtomicFile::Read(FileData::PathOf(DataManager::SAVEFILE));
  }

 private:
  // Builds either button from the same parts; the controller type must have a _txtPrice member,
  // since the label is assigned here for both.
  template <class Controller>
  Controller& Make(const std::string& name, const std::string& productId, IAPButton::ButtonType type,
                   engine::Vector2 position) {
    // The build scope stays open until the return, so the product id, the button type and the
    // price label are all set before it closes.
    engine::World::Build build(world());
    engine::GameObject& object = engine::ui::CreateUiObject(name, &canvas_->transform());
    // The cast is unchecked and relies on CreateUiObject giving its objects a RectTransform.
    auto& rect = static_cast<engine::ui::RectTransform&>(object.transform());
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition(position);
    object.AddComponent<engine::ui::Image>();
    object.AddComponent<engine::ui::Button>();
    auto& iap = object.AddComponent<IAPButton>();
    iap.productId = productId;
    iap.buttonType = type;
    auto& price = engine::ui::CreateUiObject("Price", &object.transform()).AddComponent<engine::ui::Text>();
    // This text stays when the product cannot be fetched, and a successful fetch replaces it with
    // the store's price, such as "$2.99".
    price.SetText("Buy");
    auto& controller = object.AddComponent<Controller>();
    controller._txtPrice = price;
    return controller;
  }

  engine::GameObject* canvas_ = nullptr;
};

// The complete answer to a forced interstitial once ads are removed. Whole lists are compared, so
// an extra event fails the test as much as a missing one.
const std::vector<std::pair<AdEvent, AdType>> kNotShown = {{AdEvent::ShowNotTime, AdType::Inter}};

TEST_F(PurchaseButtonsTest,
       BuyingRemoveAdsShowsThePriceGrantsAndTheAdsManagerShowsNoInterstitialAfterARestart) {
  Launch();
  Init();
  // This check gives the later ones their meaning: without it, an interstitial that never shows
  // for some other reason would pass as removed ads.
  ASSERT_NE(ForcedInterstitial(), kNotShown) << "ads are on before the purchase";
  ButtonBuyNoAdsController& buy = BuyButton();
  Settle(2);
  EXPECT_EQ(buy._txtPrice->text(), "$2.99");
  EXPECT_TRUE(log().Contains("IAP: Product test.removeads fetched completed"));

  ASSERT_TRUE(Click(buy));
  EXPECT_FALSE(DataManager::UserData->isRemovedAds()) << "the store answers at the next frame";
  Settle(1);
  EXPECT_TRUE(log().Contains("IAP: Product test.removeads purchase completed"));
  EXPECT_TRUE(DataManager::UserData->isRemovedAds());
  EXPECT_TRUE(AdsManager::IsNotShowAds());
  EXPECT_EQ(ForcedInterstitial(), kNotShown);

  // The ads manager is reached through static calls, so it is reset before the relaunch; the
  // expectations below should not be met by what the first run left in it.
  AdsManager::ResetForNewRun();
  Launch();  // a new process: the flag comes from the save and is confirmed by the kept receipt
  EXPECT_TRUE(DataManager::UserData->isRemovedAds());
  EXPECT_TRUE(AdsManager::IsNotShowAds());
  EXPECT_EQ(ForcedInterstitial(), kNotShown);
  Heard reward;
  AdsManager::ShowVideoReward(reward.callback(), "Revive", "default");
  Settle(60);
  EXPECT_TRUE(reward.Has(AdEvent::ShowSuccess)) << "rewarded videos stay available";
}

TEST_F(PurchaseButtonsTest, RestoreOnAFreshProfileGrantsWhatTheAccountOwns) {
  // Ownership is recorded in the store alone, which is why the launch that follows still starts
  // with ads on.
  store().GrantOwnership(kNoAds);  // bought on another device
  UserData& fresh = Launch();
  ASSERT_FALSE(fresh.isRemovedAds());
  ButtonRestoreController& restore = RestoreButton();
  Settle(2);
  ASSERT_TRUE(Click(restore));
  Settle(1);
  // A restored product is reported with the same line as a bought one, and the restore then has a
  // result line of its own; both are required.
  EXPECT_TRUE(log().Contains("IAP: Product test.removeads purchase completed"));
  EXPECT_TRUE(log().Contains("IAP: Restore completed: True, "));
  EXPECT_TRUE(DataManager::UserData->isRemovedAds());
  EXPECT_TRUE(Launch().isRemovedAds()) << "saved and kept";
}

TEST_F(PurchaseButtonsTest, RefusedReceiptsGrantNothing) {
  Launch();
  // Taken after the launch, so anything written at start-up belongs to the baseline.
  const std::optional<std::string> before = SaveBytes();
  struct Case {
    const char* name;
    std::string productId;
    bool storeKeyUnknownToTheGame;
    const char* line;
  };
  // The cases fail at different checks: the first receipt is properly signed but names test.coins
  // while the settings sell test.removeads, and the second names the right product under a
  // signature the game cannot verify.
  for (const Case& c : {Case{"the button sells another product", kCoins, false, "which does not remove ads"},
                        Case{"the store signs with a key the game does not hold", kNoAds, true,
                             "refused: the signature does not verify against the store's key"}}) {
    SCOPED_TRACE(c.name);
    // Changing the game's key produces the mismatch without touching the store. The key is not put
    // back inside the loop, so a case added after this one would be refused for its signature too;
    // the fixture's destructor restores the settings.
    if (c.storeKeyUnknownToTheGame)
      Settings().storePublicKey = sdk::store::ReceiptSigner::Generate().PublicKeyHex();
    ButtonBuyNoAdsController& buy = BuyButton(c.productId);
    Settle(2);
    ASSERT_TRUE(Click(buy));
    Settle(1);
    EXPECT_TRUE(log().ContainsFragment(c.line));
    EXPECT_FALSE(DataManager::UserData->isRemovedAds());
    // Removed at once, so the next case does not run with this case's controller still on the
    // canvas.
    engine::DestroyImmediate(buy.gameObject());
  }
  EXPECT_EQ(SaveBytes(), before);
  // An empty list means nothing was kept; an unreadable store would give an empty optional and
  // fail here.
  EXPECT_EQ(ReceiptStore::Load(), std::vector<std::string>{});
  EXPECT_FALSE(AdsManager::IsNotShowAds());
}

TEST_F(PurchaseButtonsTest, ACancelledOrFailedPurchaseChangesNothingAndTheButtonStaysUsable) {
  Launch();
  ButtonBuyNoAdsController& buy = BuyButton();
  Settle(2);
  const std::optional<std::string> before = SaveBytes();
  struct Case {
    const char* name;
    Outcome outcome;
    const char* line;
  };
  // For both outcomes the same text is logged as reason and message; the numeric code 5 does not
  // appear in the line.
  for (const Case& c :
       {Case{"cancelled by the player", Outcome::Canceled(),
             "IAP: Purchase product test.removeads failed, reason: UserCancelled, message: UserCancelled"},
        Case{"declined by the bank", Outcome::Failure(5, "card declined"),
             "IAP: Purchase product test.removeads failed, reason: card declined, message: card declined"}}) {
    SCOPED_TRACE(c.name);
    // One outcome is queued for one click, so the final click after the loop finds none left and
    // the store sells normally, through the same button.
    store().script("Purchase").Queue(c.outcome);
    ASSERT_TRUE(Click(buy));
    Settle(1);
    EXPECT_TRUE(log().Contains(c.line));
    EXPECT_FALSE(DataManager::UserData->isRemovedAds());
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_EQ(ReceiptStore::Load(), std::vector<std::string>{});
  }
  ASSERT_TRUE(Click(buy));
  Settle(1);
  EXPECT_TRUE(DataManager::UserData->isRemovedAds());
}

TEST_F(PurchaseButtonsTest, APendingPurchaseGrantsNothingUntilTheStoreCompletesIt) {
  PendingPurchase(/*leavesTheScreen=*/false);
}

// The player leaves the screen while the payment is pending: the hidden button hears nothing, and the
// completion reaches it, once, when it is shown again.
TEST_F(PurchaseButtonsTest, APendingPurchaseCompletedWhileItsButtonIsHiddenIsGrantedWhenItComesBack) {
  PendingPurchase(/*leavesTheScreen=*/true);
}

TEST_F(PurchaseButtonsTest, AProductThatCannotBeFetchedLeavesThePriceAsTheSceneSetIt) {
  // Queued before the button exists, because the fetch follows from creating the button and needs
  // no click.
  store().script("FetchProduct").Queue(Outcome::Failure(1, "offline"));
  ButtonBuyNoAdsController& buy = BuyButton();
  Settle(2);
  EXPECT_EQ(buy._txtPrice->text(), "Buy");
  EXPECT_FALSE(log().ContainsFragment("fetched completed"));
}

}  // namespace
}  // namespace Base::Ads
