/*
 * Turns store receipts into the remove-ads flag of the player's profile. Grant handles a product
 * arriving from a purchase or a restore: verify, check the product, keep the receipt, set the flag
 * and save. DeriveEntitlement works at data load and computes the flag from the receipts kept
 * earlier. Both judge a receipt by ReceiptVerifier and the product id in the settings, so with
 * unchanged settings what Grant accepts and keeps also counts at the next load.
 */
#include "ads/IAPHandler.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ads/PurchaseSettings.h"
#include "ads/ReceiptStore.h"
#include "ads/ReceiptVerifier.h"
#include "data/profile/DataManager.h"
#include "engine/log/Debug.h"
#include "sdk/Redact.h"

namespace Base::Ads {
namespace {

/// Verifies `product`'s receipt for the remove-ads product, keeps it and grants the entitlement.
bool Grant(const sdk::store::Product& product, std::string_view how) {
  const PurchaseSettings* settings = PurchaseSettings::Instance();
  if (!settings) {
    engine::Debug::LogError("IAP: no purchase settings: " + std::string(how) + " of " + product.id +
                            " not granted (the store still holds it: restore later)");
    return false;
  }
  ReceiptVerifier::Result check = ReceiptVerifier(settings->storePublicKey).Verify(product.receipt);
  if (!check.receipt) {
    engine::Debug::LogWarning("IAP: receipt " + sdk::Redact(product.transactionID) + " of " + product.id +
                              " refused: " + check.refusal);
    return false;
  }
  // The id comes from the verified receipt, not from `product`: a valid receipt for another item
  // grants nothing.
  if (check.receipt->productId != settings->removeAdsProductId) {
    engine::Debug::LogWarning("IAP: receipt " + sdk::Redact(check.receipt->orderId) + " is for " +
                              check.receipt->productId + ", which does not remove ads");
    return false;
  }
  // The receipt goes to disk before the flag: the flag is derived from it at the next load.
  if (!ReceiptStore::Keep(product.receipt))
    engine::Debug::LogError("IAP: receipt " + sdk::Redact(check.receipt->orderId) +
                            " could not be kept: ads stay removed for this run; restore brings them back");
  engine::Debug::Log("IAP: " + std::string(how) + " of " + check.receipt->productId + " verified, order " +
                     sdk::Redact(check.receipt->orderId));
  // With no profile to write to, a receipt kept above carries the grant until DeriveEntitlement
  // finds it.
  if (!DataManager::UserData) {
    engine::Debug::Log("IAP: the data is not loaded yet: remove-ads is granted at its load");
    return true;
  }
  DataManager::UserData->isRemovedAds(true);
  DataManager::Save();
  return true;
}

}  // namespace

bool IAPHandler::PurchaseNoAds(const sdk::store::Product& product) {
  return Grant(product, "purchase");
}

bool IAPHandler::Restore(const sdk::store::Product& product) {
  return Grant(product, "restore");
}

void IAPHandler::DeriveEntitlement() {
  if (!DataManager::UserData) return;
  UserData& profile = *DataManager::UserData;
  const PurchaseSettings* settings = PurchaseSettings::Instance();
  const ReceiptVerifier verifier(settings ? settings->storePublicKey : "");
  if (!verifier.usable()) {
    engine::Debug::LogError("IAP: no usable store key: remove-ads stays as saved");
    return;
  }
  const std::optional<std::vector<std::string>> kept = ReceiptStore::Load();
  // No value means unreadable and leaves the flag alone; an empty list is a real answer and makes
  // `owned` false.
  if (!kept) {
    engine::Debug::LogError("IAP: the kept receipts cannot be read: remove-ads stays as saved");
    return;
  }
  // One matching receipt is enough; those that fail to verify or name another product are passed
  // over.
  const bool owned = std::any_of(kept->begin(), kept->end(), [&](const std::string& receipt) {
    ReceiptVerifier::Result check = verifier.Verify(receipt);
    return check.receipt && check.receipt->productId == settings->removeAdsProductId;
  });
  // Saves only on a change: a saved true without proof becomes false, a saved false with proof
  // becomes true.
  if (owned == profile.isRemovedAds()) return;
  if (owned) {
    engine::Debug::Log("IAP: remove-ads restored from a kept receipt");
  } else {
    engine::Debug::LogWarning(
        "IAP: remove-ads was saved without a valid receipt: ads are shown until a "
        "purchase or a restore");
  }
  profile.isRemovedAds(owned);
  DataManager::Save();
}

engine::Connection IAPHandler::DeriveOnLoad() {
  engine::Connection connection = DataManager::OnLoaded.Add([] { DeriveEntitlement(); });
  // A load that finished before the subscription would be missed, so data already loaded is
  // handled directly.
  if (DataManager::IsLoaded) DeriveEntitlement();
  return connection;
}

}  // namespace Base::Ads
