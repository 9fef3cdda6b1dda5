// Decides whether the game trusts a store receipt: the store's Ed25519 signature of the receipt's payload
// must verify, through OpenSSL, against the store's public key from the purchase settings. Everything
// the game takes from a receipt comes from that signed payload.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace Base::Ads {

/// What a receipt proves.
struct VerifiedReceipt {
  std::string productId;
  std::string orderId;
  std::string purchaseToken;
};

class ReceiptVerifier {
 public:
  struct Result {
    std::optional<VerifiedReceipt> receipt;
    /// Why the receipt was refused; empty when it was accepted. Names no identifier or token.
    std::string refusal;
  };

  /// A key that is not 32 bytes in hex verifies nothing (see usable()).
  explicit ReceiptVerifier(std::string_view publicKeyHex);

  bool usable() const { return key_ != nullptr; }
  Result Verify(std::string_view receiptText) const;

 private:
  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace Base::Ads
