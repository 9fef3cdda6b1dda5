// Why a purchase did not complete, as the purchase package reports it, and the failure codes of the store
// stand-in's "Purchase" and "PendingPurchase" scripts: a reason's number picks that reason.
#pragma once

#include <string>
#include <string_view>

namespace sdk::store {

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

/// A "Purchase" script failure with this code leaves the purchase pending (the payment waits for the
/// player's bank or a parent's approval); the "PendingPurchase" script then says how and when it ends.
inline constexpr int kPurchasePending = 100;

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);
/// The reason a script's failure code names; Unknown for any other code.
PurchaseFailureReason PurchaseFailureReasonOf(int code);

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

}  // namespace sdk::store
