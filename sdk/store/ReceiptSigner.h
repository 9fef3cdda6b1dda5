// The store stand-in's signing key: Ed25519 through OpenSSL. It signs the payload of every receipt the
// stand-in issues; the game holds only the public half. The key is a stand-in's: a placeholder seed from
// the settings, or a fresh random one for a run whose settings name none.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace sdk::store {

class ReceiptSigner {
 public:
  /// The key of a 32-byte seed written in hex; none (logged) when the text is not one.
  static std::optional<ReceiptSigner> FromSeedHex(std::string_view seedHex);
  /// A fresh random key.
  static ReceiptSigner Generate();

  /// The public half, 32 bytes in lower-case hex, as the game's settings hold it.
  std::string PublicKeyHex() const;
  /// The Ed25519 signature of `payload`, 64 bytes in lower-case hex.
  std::string Sign(std::string_view payload) const;

 private:
  explicit ReceiptSigner(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}

  std::shared_ptr<evp_pkey_st> key_;
};

/// `bytes` in lower-case hex.
std::string ToHex(const unsigned char* bytes, std::size_t size);

}  // namespace sdk::store
