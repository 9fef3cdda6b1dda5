// The class-wide purchase operations that change the player profile. A purchase or restore grants the
// remove-ads entitlement only for the configured product and a receipt that verifies against the store's
// key; the receipt is kept, and at every data load the entitlement is derived again from the kept
// receipts, so the save file's flag alone never removes ads and a valid kept receipt always brings them
// back off.
#pragma once

#include "engine/event/Connection.h"
#include "sdk/store/Product.h"

namespace Base::Ads {

class IAPHandler {
 public:
  IAPHandler() = delete;

  /// The remove-ads purchase completed: `isRemovedAds` := true and save, when its receipt proves it.
  /// Answers whether the entitlement was granted.
  [[nodiscard]] static bool PurchaseNoAds(const sdk::store::Product& product);
  /// A restore returned `product`: as PurchaseNoAds. Never sets the flag back to false.
  [[nodiscard]] static bool Restore(const sdk::store::Product& product);
  /// Sets `isRemovedAds` to whether a kept receipt proves the remove-ads purchase, and saves when that
  /// changed it. Leaves the flag as saved (logged) when it cannot tell: no usable settings or unreadable
  /// receipts.
  static void DeriveEntitlement();
  /// Derives the entitlement at every data load while the connection lives, and at once when the data is
  /// loaded already.
  [[nodiscard]] static engine::Connection DeriveOnLoad();
};

}  // namespace Base::Ads
