// The game's purchase settings, shipped as assets/settings/PurchaseSettings.json: the store product whose
// purchase removes ads and the store's public key its receipts must verify against. The game holds no
// other key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Record.h"

namespace Base::Ads {

struct PurchaseSettings {
  static constexpr std::string_view kFile = "settings/PurchaseSettings";

  std::string removeAdsProductId;
  /// The store's Ed25519 public key: 32 bytes in hex.
  std::string storePublicKey;

  /// The shipped settings, loaded on first use and kept; nullptr (logged) while they are missing or
  /// damaged (then tried again on the next call). Tests change the kept values.
  static PurchaseSettings* Instance();
  /// Reads the file from the assets folder; none (logged) when it is missing or does not fit.
  static std::optional<PurchaseSettings> Load();
};
STUNTLINE_RECORD(PurchaseSettings, "PurchaseSettings", removeAdsProductId, storePublicKey)

}  // namespace Base::Ads
