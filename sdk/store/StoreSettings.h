// The store stand-in's own values in services.json: its catalogue, the products the player's account
// owns from the start, and its signing key.
#pragma once

#include <string>
#include <vector>

#include "sdk/store/Product.h"

namespace sdk::store {

struct CatalogueEntry {
  std::string id;
  ProductType type = ProductType::NonConsumable;
  std::string price;
  std::string title;
  std::string currency = "USD";
};

struct StoreSettings {
  std::vector<CatalogueEntry> products;
  /// Non-consumables the account owns before this run (bought on another device): a restore returns them.
  std::vector<std::string> owned;
  /// The stand-in's Ed25519 seed in hex: a placeholder kept as data so that the shipped game's public key
  /// verifies its receipts. Empty: a fresh random key each run (tests read its public half).
  std::string signingKey;
};

}  // namespace sdk::store
