// What the purchase operations grant: only the remove-ads product with a receipt the store's key verifies,
// kept on disk before the flag is set; and the entitlement derived again from the kept receipts at every
// load, so that neither a hand-edited save nor a lost one decides it.
#include "ads/IAPHandler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/ReceiptStore.h"
#include "data/save/FileData.h"
#include "engine/storage/AtomicFile.h"
#include "tests/ads/PurchaseFixture.h"

namespace Base::Ads {
namespace {

using sdk::store::ReceiptSigner;

// Adds a count of entitlement changes to the purchase fixture, so the tests can tell "the flag is
// still set" from "the flag was set again".
class IAPHandlerTest : public PurchaseFixture {
 protected:
  int removedAdsChanges() const { return changes_; }

 private:
  int changes_ = 0;
  // Declared after the counter on purpose: members are destroyed in reverse order, so the
  // connection goes first and its handler cannot touch a counter that is already gone.
  engine::ScopedConnection changed_ = UserDataBase::OnRemovedAdsChanged.Add([this](bool) { ++changes_; });
};

TEST_F(IAPHandlerTest, OnlyAVerifiedReceiptOfTheRemoveAdsProductGrantsIt) {
  // A second key pair: its signatures are well formed but do not verify against the key the
  // settings hold for the store.
  const ReceiptSigner forger = ReceiptSigner::Generate();
  struct Case {
    const char* name;
    std::function<sdk::store::Product()> product;
    bool granted;
    const char* line;
  };
  // Profile and receipt store are shared by the rows, so the order matters. The one granted
  // purchase comes last; earlier, its flag and its kept receipt would make the refused rows fail.
  const std::vector<Case> cases = {
      {"a forged receipt", [&] { return WithReceipt(kNoAds, SignedReceipt(forger, kNoAds)); }, false,
       "IAP: receipt ***4567 of test.removeads refused: the signature does not verify against the store's "
       "key"},
      {"the store's receipt for another product", [this] { return Bought(kCoins); }, false,
       "which does not remove ads"},
      {"no receipt", [] { return WithReceipt(kNoAds, ""); }, false, "refused: no receipt"},
      {"the store's receipt for remove-ads", [this] { return Bought(kNoAds); }, true,
       "IAP: purchase of test.removeads verified, order ***"},
  };
  UserData& profile = Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per row so that the expected line must come from this purchase and not from an
    // earlier one.
    log().Clear();
    EXPECT_EQ(IAPHandler::PurchaseNoAds(c.product()), c.granted);
    EXPECT_EQ(profile.isRemovedAds(), c.granted);
    EXPECT_EQ(ReceiptStore::Load()->size(), c.granted ? 1u : 0u) << "only a granted receipt is kept";
    EXPECT_TRUE(log().ContainsFragment(c.line));
  }
  // The log was cleared at the start of the last row, so these are the lines of the granted
  // purchase, the one that logs an order. The order number may appear there only in its masked
  // form.
  for (const std::string& line : log().Texts()) EXPECT_EQ(line.find("GPA.1234"), std::string::npos) << line;
}

TEST_F(IAPHandlerTest, ASecondCompletionAndARestoreOfTheSamePurchaseChangeNothingFurther) {
  UserData& profile = Launch();
  const sdk::store::Product bought = Bought(kNoAds);
  ASSERT_TRUE(IAPHandler::PurchaseNoAds(bought));
  // The same product with the same receipt again: the call still answers true, yet there is no
  // second change event and no second kept receipt.
  ASSERT_TRUE(IAPHandler::PurchaseNoAds(bought));
  ASSERT_TRUE(IAPHandler::Restore(bought));
  EXPECT_TRUE(profile.isRemovedAds());
  EXPECT_EQ(removedAdsChanges(), 1);
  EXPECT_EQ(ReceiptStore::Load()->size(), 1u);
}

TEST_F(IAPHandlerTest, AFailedRestoreOrOneThatFindsNothingNeverTakesTheEntitlementBack) {
  UserData& profile = Launch();
  ASSERT_TRUE(IAPHandler::PurchaseNoAds(Bought(kNoAds)));
  const ReceiptSigner forger = ReceiptSigner::Generate();
  // False here means "nothing granted by this call". It does not revoke what the earlier purchase
  // granted, so the flag stays and the change count remains at one.
  EXPECT_FALSE(IAPHandler::Restore(WithReceipt(kNoAds, SignedReceipt(forger, kNoAds))));
  EXPECT_FALSE(IAPHandler::Restore(Bought(kCoins)));
  EXPECT_TRUE(profile.isRemovedAds());
  EXPECT_EQ(removedAdsChanges(), 1);
}

TEST_F(IAPHandlerTest, AGrantBeforeTheDataLoadedKeepsTheReceiptAndTheLoadGrantsIt) {
  ASSERT_FALSE(DataManager::UserData);
  // There is no profile to set a flag on yet, but the purchase still answers true because the
  // receipt is kept; the Launch() below derives the flag from it.
  EXPECT_TRUE(IAPHandler::PurchaseNoAds(Bought(kNoAds)));
  EXPECT_TRUE(log().Contains("IAP: the data is not loaded yet: remove-ads is granted at its load"));
  EXPECT_TRUE(Launch().isRemovedAds());
}

// The flag of the save file against the kept receipts, at a load.
TEST_F(IAPHandlerTest, EachLoadDerivesTheEntitlementFromTheKeptReceipts) {
  const ReceiptSigner forger = ReceiptSigner::Generate();
  const std::string valid = Bought(kNoAds).receipt;
  const std::string coins = Bought(kCoins).receipt;
  enum class Kept { Nothing, Valid, Forged, OtherProduct, Damaged };
  struct Case {
    const char* name;
    bool savedFlag;
    Kept kept;
    // Separates "the receipts say no" from "the receipts cannot be judged": without a usable key a
    // load leaves the saved flag alone.
    bool unusableKey;
    bool expected;
  };
  // The saved flag decides only where the receipts cannot be judged. A flag of true with nothing
  // kept loads as false, and a flag of false beside a valid receipt loads as true; with an
  // unusable key both flags come back as saved.
  for (const Case& c : {
           Case{"a hand-edited flag without a receipt", true, Kept::Nothing, false, false},
           Case{"a flag beside a forged receipt", true, Kept::Forged, false, false},
           Case{"a flag beside another product's receipt", true, Kept::OtherProduct, false, false},
           Case{"a save that lost the flag beside a valid receipt", false, Kept::Valid, false, true},
           Case{"a valid receipt and the flag", true, Kept::Valid, false, true},
           Case{"receipts that cannot be read: the saved flag stays", true, Kept::Damaged, false, true},
           Case{"no usable key to tell: the saved flag stays", true, Kept::Nothing, true, true},
           Case{"no usable key to tell, the other way", false, Kept::Valid, true, false},
       }) {
    SCOPED_TRACE(c.name);
    // The backups go too, or the save or the receipts of the previous row could be recovered from
    // them.
    for (const std::filesystem::path& file :
         {FileData::PathOf(DataManager::SAVEFILE), ReceiptStore::Path()}) {
      std::filesystem::remove(file);
      std::filesystem::remove(engine::AtomicFile::BackupPath(file));
    }
    Settings().storePublicKey = store().publicKey();
    // This first launch finds no receipts; its flag is then overwritten and saved. The receipts
    // are added afterwards, so the launch under test meets exactly this pair of flag and receipts.
    Launch().isRemovedAds(c.savedFlag);
    DataManager::Save();
    const std::filesystem::path receipts = ReceiptStore::Path();
    switch (c.kept) {
      case Kept::Nothing:
        break;
      case Kept::Valid:
        ASSERT_TRUE(ReceiptStore::Keep(valid));
        break;
      case Kept::Forged:
        ASSERT_TRUE(ReceiptStore::Keep(SignedReceipt(forger, kNoAds)));
        break;
      case Kept::OtherProduct:
        ASSERT_TRUE(ReceiptStore::Keep(coins));
        break;
      case Kept::Damaged:
        // Written straight to the file, as unfinished JSON, because Keep() is the way to store a
        // receipt and not to damage the list.
        std::ofstream(receipts) << "{\"receipts\": [";
        break;
    }
    if (c.unusableKey) Settings().storePublicKey = "not a key";
    EXPECT_EQ(Launch().isRemovedAds(), c.expected);
    EXPECT_EQ(AdsManager::IsNotShowAds(), c.expected);
    Settings().storePublicKey = store().publicKey();
    // With the key usable again, the unusable-key rows would be judged afresh: a flag of true with
    // no receipt would now load as false. They are left out, as are the damaged receipts.
    if (c.kept != Kept::Damaged && !c.unusableKey) {
      EXPECT_EQ(Launch().isRemovedAds(), c.expected) << "the derived flag was saved";
    }
  }
}

}  // namespace
}  // namespace Base::Ads
