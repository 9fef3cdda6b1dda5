/*
 * Converts product kinds to names and back, comparing against the same names it writes.
 */
#include "sdk/store/Product.h"

namespace sdk::store {

std::string_view ProductTypeName(ProductType type) {
  return type == ProductType::Consumable ? "Consumable" : "NonConsumable";
}

// The match is exact: "consumable" gives none.
std::optional<ProductType> ParseProductType(std::string_view name) {
  for (ProductType type : {ProductType::Consumable, ProductType::NonConsumable})
    if (ProductTypeName(type) == name) return type;
  return std::nullopt;
}

}  // namespace sdk::store
