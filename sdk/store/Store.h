// Stand-in for the app store behind the purchase package: the catalogue with its localised prices, the
// purchase of a product (completed, failed, cancelled or left pending until the store settles it), the
// restore of the account's non-consumables, and a signed receipt for every completed purchase.
//
// Scripts: "FetchProduct", "Purchase" (a failure's code picks its PurchaseFailureReason; kPurchasePending
// leaves it pending), "PendingPurchase" (how a pending purchase ends, and after how long),
// "RestoreTransactions". Every answer reaches the game on the main thread, as the package promises: a
// script delivered on a worker thread hands its answer to the main thread at the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "sdk/StandIn.h"
#include "sdk/store/Product.h"
#include "sdk/store/PurchaseFailure.h"
#include "sdk/store/ReceiptSigner.h"
#include "sdk/store/StoreSettings.h"

namespace sdk::store {

/// How one purchase ended: completed (no failure; the product carries its receipt) or failed.
struct PurchaseResult {
  Product product;
  std::optional<PurchaseFailureDescription> failure;
};

class Store final : public StandIn {
 public:
  using PurchaseListener = std::function<void(const PurchaseResult&)>;
  /// (success, message, the products restored with their receipts).
  using RestoreHandler = std::function<void(bool, const std::string&, const std::vector<Product>&)>;

  explicit Store(ServiceContext& context);

  /// The public half of the signing key (hex): what the game's settings must hold to accept receipts.
  const std::string& publicKey() const { return publicKey_; }

  /// Answers the catalogue entry of `productId` (with its receipt when the account owns it); none for an
  /// unknown product or a failed fetch.
  void FetchProduct(const std::string& productId, std::function<void(std::optional<Product>)> done);
  /// Hears how each purchase of `productId` ends. A completion that found no listener (the buy button left
  /// the screen while it was pending) is kept and handed to the next listener of its product.
  engine::Connection AddPurchaseListener(const std::string& productId, PurchaseListener listener);
  /// Buys `productId`; its end reaches the product's listeners.
  void Purchase(const std::string& productId);
  /// Hands back the receipts of every non-consumable the account owns.
  void RestoreTransactions(RestoreHandler done);

  /// Adds `entry` to the catalogue (a new product of the store's console; tests).
  void AddProduct(CatalogueEntry entry);
  /// The account owns `productId` from now on, as a purchase on another device would make it (tests).
  void GrantOwnership(const std::string& productId);
  bool Owns(std::string_view productId) const;
  /// Purchases started and not yet ended, pending ones included.
  std::size_t purchasesInProgress() const;

 private:
  struct Listeners {
    engine::Event<const PurchaseResult&> ended;
    std::vector<Product> unheardCompletions;
  };

  /// Delivers `answer` as `operation`'s script says, always on the main thread.
  void Answer(std::string_view operation, const Outcome& outcome, std::function<void()> answer);
  /// The catalogue entry of `productId` as a product without a receipt.
  std::optional<Product> Catalogue(std::string_view productId) const;
  /// Catalogue, with the mutex held.
  std::optional<Product> CatalogueLocked(std::string_view productId) const;
  /// The product with a fresh order and its signed receipt.
  Product Issue(Product product) const;
  void EndPurchase(const std::string& productId, const Outcome& outcome, bool mayPend);
  void Announce(PurchaseResult result);
  /// Created on first use; call with the mutex held.
  std::shared_ptr<Listeners> ListenersOf(const std::string& productId);

  const ReceiptSigner signer_;
  const std::string publicKey_;
  mutable std::mutex mutex_;
  std::vector<CatalogueEntry> catalogue_;
  std::map<std::string, Product, std::less<>> owned_;
  std::set<std::string, std::less<>> inProgress_;
  std::map<std::string, std::shared_ptr<Listeners>, std::less<>> listeners_;
};

}  // namespace sdk::store
