// A product of the store's catalogue as the purchase package hands it to the game: its id and kind, the
// texts the store localises for the player, and, once bought, the transaction and its signed receipt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk::store {

enum class ProductType {
  /// Bought again and again; the store keeps no ownership of it.
  Consumable,
  /// Bought once and owned from then on: a restore brings its receipt back.
  NonConsumable,
};

std::string_view ProductTypeName(ProductType type);
std::optional<ProductType> ParseProductType(std::string_view name);

struct ProductMetadata {
  /// The price as the player's store shows it ("$2.99", "2,99 €").
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string isoCurrencyCode;
};

struct Product {
  std::string id;
  ProductType type = ProductType::NonConsumable;
  ProductMetadata metadata;
  /// Set once the product was bought: the store's order id and its receipt (see Receipt.h).
  std::string transactionID;
  std::string receipt;

  bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace sdk::store
