// The product ids the store tests stock: the remove-ads offer.
#pragma once

namespace sdk::store::test_products {

inline constexpr const char* kNoAds = "test.removeads";

}  // namespace sdk::store::test_products
