// The layout of a store receipt, as the purchase package publishes it: a JSON object naming the store and
// the transaction, the purchase's payload (itself JSON text) and the store's Ed25519 signature of the
// payload's bytes in hex. Only the payload is signed: a reader takes every fact from it, never from the
// outer object.
#pragma once

#include <cstddef>

namespace sdk::store::receipt {

// The outer object.
inline constexpr const char* kStore = "Store";
inline constexpr const char* kTransactionId = "TransactionID";
inline constexpr const char* kPayload = "Payload";
inline constexpr const char* kSignature = "Signature";

// The payload.
inline constexpr const char* kProductId = "productId";
inline constexpr const char* kOrderId = "orderId";
inline constexpr const char* kPurchaseToken = "purchaseToken";

inline constexpr const char* kStoreName = "StandInStore";
/// Receipts are a few hundred bytes; readers refuse anything longer than this.
inline constexpr std::size_t kMaxBytes = 4096;
/// Ed25519 sizes in bytes.
inline constexpr std::size_t kPublicKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

}  // namespace sdk::store::receipt
