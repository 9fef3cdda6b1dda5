/*
 * Maps failure reasons to names and script codes to reasons.
 */
#include "sdk/store/PurchaseFailure.h"

#include <array>

namespace sdk::store {
namespace {

// Indexed by the enum's value, so the order must follow PurchaseFailureReason: UserCancelled is 4
// and picks the fifth name.
constexpr std::array<std::string_view, 8> kNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

}  // namespace

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
  return kNames[static_cast<std::size_t>(reason)];
}

PurchaseFailureReason PurchaseFailureReasonOf(int code) {
  // Checked before the cast, because a reason later indexes kNames.
  if (code < 0 || code >= static_cast<int>(kNames.size())) return PurchaseFailureReason::Unknown;
  return static_cast<PurchaseFailureReason>(code);
}

}  // namespace sdk::store
