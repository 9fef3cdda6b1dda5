/*
 * Turns a receipt's text into its product, order and token, or into a reason for refusal. The
 * constructor decodes the store key once, and Verify then checks size, outer JSON, signature and
 * signed payload in that order, stopping at the first failure. The payload is itself JSON text
 * held in a string of the outer object, so it is parsed separately.
 */
#include "ads/ReceiptVerifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "sdk/store/Receipt.h"

namespace Base::Ads {
namespace {

namespace receipt = sdk::store::receipt;
using nlohmann::json;

/// `hex` decoded when it is exactly `size` bytes.
template <std::size_t N>
bool FromHex(const std::string& hex, unsigned char (&out)[N]) {
  std::size_t length = 0;
  // A 32-byte value needs exactly 64 digits. Comparing the decoded length as well catches a string
  // that an embedded null character cuts short.
  return hex.size() == 2 * N && OPENSSL_hexstr2buf_ex(out, N, &length, hex.c_str(), '\0') == 1 && length == N;
}

/// The text member `key` of `object`; empty when it is missing or not text.
std::string TextOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool SignatureVerifies(evp_pkey_st* key, const std::string& payload, const unsigned char* signature,
                       std::size_t size) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Ed25519 does its own hashing, so no digest is named and the whole payload goes in at once.
  // Errors can come back as negative numbers, so only a result of 1 counts as verified.
  return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1 &&
         EVP_DigestVerify(context.get(), signature, size,
                          reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
}

ReceiptVerifier::Result Refuse(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

}  // namespace

// A key that does not decode leaves key_ null, which makes Verify refuse every receipt. Copies of
// the verifier share one key, freed with the last of them.
ReceiptVerifier::ReceiptVerifier(std::string_view publicKeyHex) {
  unsigned char raw[receipt::kPublicKeyBytes];
  if (!FromHex(std::string(publicKeyHex), raw)) return;
  if (EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw, sizeof raw))
    key_ = std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free);
}

ReceiptVerifier::Result ReceiptVerifier::Verify(std::string_view receiptText) const {
  if (!key_) return Refuse("no usable store key in the purchase settings");
  if (receiptText.empty()) return Refuse("no receipt");
  if (receiptText.size() > receipt::kMaxBytes) return Refuse("the receipt is too long");
  const json outer = json::parse(receiptText, nullptr, /*allow_exceptions=*/false);
  if (!outer.is_object()) return Refuse("the receipt is not a JSON object");
  const std::string payload = TextOf(outer, receipt::kPayload);
  unsigned char signature[receipt::kSignatureBytes];
  if (payload.empty() || !FromHex(TextOf(outer, receipt::kSignature), signature))
    return Refuse("the receipt has no payload or no signature");
  // The signature covers the exact bytes of the payload string, so it is checked before that text
  // is parsed; parsing and writing it out again could change the bytes.
  if (!SignatureVerifies(key_.get(), payload, signature, sizeof signature))
    return Refuse("the signature does not verify against the store's key");

  const json inner = json::parse(payload, nullptr, /*allow_exceptions=*/false);
  VerifiedReceipt verified;
  // A payload that is not an object leaves the fields empty, and the check below refuses it. An
  // empty purchase token alone does not cause a refusal.
  if (inner.is_object()) {
    verified = {TextOf(inner, receipt::kProductId), TextOf(inner, receipt::kOrderId),
                TextOf(inner, receipt::kPurchaseToken)};
  }
  if (verified.productId.empty() || verified.orderId.empty())
    return Refuse("the signed payload names no product or no order");
  // The outer id is not signed: one that disagrees with the payload was edited.
  if (TextOf(outer, receipt::kTransactionId) != verified.orderId)
    return Refuse("the transaction differs from the signed order");
  return {std::move(verified), {}};
}

}  // namespace Base::Ads
