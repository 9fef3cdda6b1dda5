// The receipts of the player's purchases, kept in receipts.json in the data folder apart from the save
// file, written atomically (with the previous file as .bak). They are what the remove-ads entitlement is
// derived from at every load; the receipts are re-verified each time, so the file is trusted no more than
// the save.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Base::Ads {

class ReceiptStore {
 public:
  static constexpr const char* kFileName = "receipts.json";
  /// More receipts than a player can buy non-consumables: a longer list is a damaged file.
  static constexpr std::size_t kMaxReceipts = 256;

  ReceiptStore() = delete;

  static std::filesystem::path Path();
  /// Every kept receipt; empty when none was ever kept; none (logged) when the file and its backup are
  /// both damaged, so that a caller can tell "no purchase" from "cannot tell".
  static std::optional<std::vector<std::string>> Load();
  /// Keeps `receipt` unless it is kept already; answers whether it is on disk now.
  [[nodiscard]] static bool Keep(const std::string& receipt);
};

}  // namespace Base::Ads
