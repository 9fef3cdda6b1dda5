/*
 * Makes an Ed25519 key with OpenSSL, from a hex seed or at random, then signs payloads with it and
 * gives out its public half, both as hex text. Copies of a signer share one key, freed with the
 * last of them. Bad seed text gives no signer, a failed random generation throws, and a failed
 * signature or export comes back as an empty string.
 */
#include "sdk/store/ReceiptSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "engine/log/Debug.h"
#include "sdk/store/Receipt.h"

namespace sdk::store {
namespace {

std::shared_ptr<evp_pkey_st> Own(EVP_PKEY* key) {
  return std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free);
}

}  // namespace

std::string ToHex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first: 0x3a becomes "3a".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xf];
  }
  return text;
}

std::optional<ReceiptSigner> ReceiptSigner::FromSeedHex(std::string_view seedHex) {
  unsigned char seed[32];
  std::size_t length = 0;
  const std::string text(seedHex);
  // Exactly 64 digits, with no separator allowed between bytes. The last test catches text with a
  // zero character inside, where decoding stops early.
  if (text.size() != 2 * sizeof seed ||
      OPENSSL_hexstr2buf_ex(seed, sizeof seed, &length, text.c_str(), '\0') != 1 || length != sizeof seed) {
    engine::Debug::LogError("[store] the signing key is not a 32-byte seed in hex");
    return std::nullopt;
  }
  EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed, sizeof seed);
  // A plain memset could be optimised away here, as the buffer is not read again. It comes before
  // the null test so that both outcomes wipe the seed.
  OPENSSL_cleanse(seed, sizeof seed);
  if (key == nullptr) {
    engine::Debug::LogError("[store] OpenSSL refused the signing key");
    return std::nullopt;
  }
  return ReceiptSigner(Own(key));
}

ReceiptSigner ReceiptSigner::Generate() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  // Without a key the stand-in cannot issue a single receipt: a broken crypto library, not bad input.
  if (key == nullptr) throw std::runtime_error("[store] OpenSSL cannot generate an Ed25519 key");
  return ReceiptSigner(Own(key));
}

std::string ReceiptSigner::PublicKeyHex() const {
  unsigned char raw[receipt::kPublicKeyBytes];
  std::size_t length = sizeof raw;
  if (EVP_PKEY_get_raw_public_key(key_.get(), raw, &length) != 1 || length != sizeof raw) return "";
  return ToHex(raw, length);
}

std::string ReceiptSigner::Sign(std::string_view payload) const {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char signature[receipt::kSignatureBytes];
  std::size_t length = sizeof signature;
  // Ed25519 does its own hashing, so no digest is named and the payload goes in as one call.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
      EVP_DigestSign(context.get(), signature, &length,
                     reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) != 1) {
    engine::Debug::LogError("[store] OpenSSL could not sign a receipt");
    return "";
  }
  return ToHex(signature, length);
}

}  // namespace sdk::store
