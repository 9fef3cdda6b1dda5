/*
 * Plays the store: each operation takes its next outcome from a script and answers accordingly.
 * Purchase checks the request and marks the product as in progress; EndPurchase settles it, issues
 * a signed receipt on success and hands the result to Announce, which calls the product's
 * listeners or keeps a completion until one is added. mutex_ guards the catalogue, the owned
 * products, the purchases in progress and the listener table, since calls and answers may meet on
 * different threads.
 */
#include "sdk/store/Store.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "sdk/Redact.h"
#include "sdk/store/Receipt.h"

namespace sdk::store {
namespace {

// An empty seed asks for a random key and is not logged as an error; a malformed one is.
ReceiptSigner MakeSigner(const std::string& seedHex) {
  if (seedHex.empty()) return ReceiptSigner::Generate();
  if (std::optional<ReceiptSigner> signer = ReceiptSigner::FromSeedHex(seedHex)) return *signer;
  // The receipts of a random key verify against no game's key: every purchase is refused, none is faked.
  engine::Debug::LogError("[store] using a random signing key instead");
  return ReceiptSigner::Generate();
}

/// `count` random decimal digits; the stand-in's ids need to be unique, not secret.
std::string Digits(std::mt19937_64& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}

}  // namespace

// publicKey_ is computed from signer_, so signer_ must stay declared before it in the class.
Store::Store(ServiceContext& context)
    : StandIn("store", context,
              {{"FetchProduct", Delivery::MainNextFrame},
               {"Purchase", Delivery::MainNextFrame},
               {"PendingPurchase", Delivery::MainNextFrame},
               {"RestoreTransactions", Delivery::MainNextFrame}}),
      signer_(MakeSigner(context.settings.store.signingKey)),
      publicKey_(signer_.PublicKeyHex()),
      catalogue_(context.settings.store.products) {
  // Granting looks the id up in the catalogue and signs a receipt, so it has to wait until both
  // members are built.
  for (const std::string& id : context.settings.store.owned) GrantOwnership(id);
}

// A WorkerThread delivery gets a second hop: the worker's step only schedules the answer for the
// main thread's next frame, so callbacks and listeners do not run on the worker. Any other
// delivery is passed on as it is.
void Store::Answer(std::string_view operation, const Outcome& outcome, std::function<void()> answer) {
  if (script(operation).delivery() != Delivery::WorkerThread) {
    Deliver(operation, outcome, std::move(answer));
    return;
  }
  // Without mutable the captured answer would be const, and the move below would become a copy.
  Deliver(operation, outcome, [this, answer = std::move(answer)]() mutable {
    context_.scheduler.Schedule(Latency::None(), Delivery::MainNextFrame, std::move(answer));
  });
}

std::optional<Product> Store::Catalogue(std::string_view productId) const {
  std::lock_guard lock(mutex_);
  return CatalogueLocked(productId);
}

// The caller must hold mutex_. The first entry with the id wins, so adding a second one under the
// same id does not change what is found.
std::optional<Product> Store::CatalogueLocked(std::string_view productId) const {
  for (const CatalogueEntry& entry : catalogue_) {
    if (entry.id == productId)
      return Product{entry.id, entry.type, {entry.price, entry.title, entry.currency}, {}, {}};
  }
  return std::nullopt;
}

// Uses only signer_ and a generator kept per thread, so it needs no lock.
Product Store::Issue(Product product) const {
  thread_local std::mt19937_64 random{std::random_device{}()};
  const std::string order = "GPA." + Digits(random, 4) + "-" + Digits(random, 4) + "-" + Digits(random, 4) +
                            "-" + Digits(random, 5);
  unsigned char token[16];
  for (unsigned char& byte : token) byte = static_cast<unsigned char>(random());
  // Turned into text before signing, because the signature covers these exact bytes. The outer
  // object carries the same text as a string, so a reader can check it without serialising
  // anything again.
  const std::string payload = nlohmann::ordered_json{{receipt::kOrderId, order},
                                                     {receipt::kProductId, product.id},
                                                     {receipt::kPurchaseToken, ToHex(token, sizeof token)}}
                                  .dump();
  product.transactionID = order;
  product.receipt = nlohmann::ordered_json{{receipt::kStore, receipt::kStoreName},
                                           {receipt::kTransactionId, order},
                                           {receipt::kPayload, payload},
                                           {receipt::kSignature, signer_.Sign(payload)}}
                        .dump();
  return product;
}

void Store::FetchProduct(const std::string& productId, std::function<void(std::optional<Product>)> done) {
  Record("FetchProduct", {{"productId", productId}});
  const Outcome outcome = script("FetchProduct").Next();
  Answer("FetchProduct", outcome, [this, productId, outcome, done = std::move(done)] {
    std::optional<Product> product;
    if (outcome.result == Outcome::Result::Success) {
      std::lock_guard lock(mutex_);
      // An owned product comes back as it was issued, receipt included, so a fetch alone shows the
      // ownership; otherwise the answer is the bare catalogue entry.
      auto owned = owned_.find(productId);
      product = owned != owned_.end() ? std::optional(owned->second) : CatalogueLocked(productId);
    }
    if (!product)
      engine::Debug::LogWarning("[store] product " + LoggedValue(productId) + " could not be fetched" +
                                (outcome.message.empty() ? "" : ": " + LoggedValue(outcome.message)));
    if (done) done(product);
  });
}

// The caller must hold mutex_. The first request for an id creates its entry; the shared pointer
// lets the caller go on using that entry after the lock is released.
std::shared_ptr<Store::Listeners> Store::ListenersOf(const std::string& productId) {
  std::shared_ptr<Listeners>& listeners = listeners_[productId];
  if (!listeners) listeners = std::make_shared<Listeners>();
  return listeners;
}

engine::Connection Store::AddPurchaseListener(const std::string& productId, PurchaseListener listener) {
  Record("AddPurchaseListener", {{"productId", productId}});
  engine::Connection connection;
  std::vector<Product> unheard;
  {
    std::lock_guard lock(mutex_);
    std::shared_ptr<Listeners> listeners = ListenersOf(productId);
    connection = listeners->ended.Add(std::move(listener));
    // Swapped out under the same lock as the Add, so two listeners added at once cannot both take
    // the same completions.
    unheard.swap(listeners->unheardCompletions);
  }
  // Scheduled rather than called here, so the listener does not run inside this call. Announce
  // looks the listeners up again: if this one has gone by then, the completion is kept once more.
  for (Product& product : unheard) {
    context_.scheduler.Schedule(Latency::None(), Delivery::MainNextFrame,
                                [this, product = std::move(product)] {
                                  Announce({product, std::nullopt});
                                });
  }
  return connection;
}

void Store::Announce(PurchaseResult result) {
  std::shared_ptr<Listeners> listeners;
  {
    std::lock_guard lock(mutex_);
    listeners = ListenersOf(result.product.id);
    if (listeners->ended.empty()) {
      // A failure changes nothing, so it may go unheard; a completion the player paid for may not.
      if (!result.failure) listeners->unheardCompletions.push_back(std::move(result.product));
      return;
    }
  }
  // Runs without the lock, because a listener may call Purchase or AddPurchaseListener, and both
  // take mutex_.
  listeners->ended.Invoke(result);
}

void Store::Purchase(const std::string& productId) {
  Record("Purchase", {{"productId", productId}});
  // Taken before the checks, so a refused call uses up a scripted outcome too, although its result
  // plays no part in the refusal.
  const Outcome outcome = script("Purchase").Next();
  std::optional<PurchaseFailureReason> refused;
  {
    std::lock_guard lock(mutex_);
    // The tests and the insert share one lock, so of two quick calls for the same product only one
    // starts; the other finds the id in inProgress_.
    if (!CatalogueLocked(productId)) {
      refused = PurchaseFailureReason::ProductUnavailable;
    } else if (inProgress_.contains(productId)) {
      refused = PurchaseFailureReason::ExistingPurchasePending;
    } else if (owned_.contains(productId)) {
      refused = PurchaseFailureReason::DuplicateTransaction;
    } else {
      inProgress_.insert(productId);
    }
  }
  if (refused) {
    // Refused before it started: the purchase in progress, if any, goes on.
    Answer("Purchase", outcome, [this, productId, reason = *refused] {
      // Stands in for a product the catalogue does not hold; its id is enough for Announce to find
      // the listeners.
      Product product;
      product.id = productId;
      Announce(
          {Catalogue(productId).value_or(product),
           PurchaseFailureDescription{productId, reason, std::string(PurchaseFailureReasonName(reason))}});
    });
    return;
  }
  Answer("Purchase", outcome, [this, productId, outcome] { EndPurchase(productId, outcome, true); });
}

// Settles a purchase that Purchase put in inProgress_. mayPend is true only for the first outcome:
// code 100 then draws a second outcome from "PendingPurchase", and the id stays in progress
// meanwhile, so new attempts are refused. A second 100 is an ordinary failure, and
// PurchaseFailureReasonOf turns it into Unknown.
void Store::EndPurchase(const std::string& productId, const Outcome& outcome, bool mayPend) {
  if (outcome.result == Outcome::Result::Success) {
    // Dereferenced without a test because Purchase found the id before starting; taking entries
    // out of the catalogue during a purchase would break this.
    Product product = Issue(*Catalogue(productId));
    {
      // Both changes share one lock, so a new Purchase cannot slip in while a non-consumable is
      // neither in progress nor owned. A consumable is not stored, which lets it be bought again.
      std::lock_guard lock(mutex_);
      inProgress_.erase(productId);
      if (product.type == ProductType::NonConsumable) owned_.insert_or_assign(productId, product);
    }
    engine::Debug::Log("[store] purchase of " + productId + " completed, order " +
                       Redact(product.transactionID));
    Announce({std::move(product), std::nullopt});
    return;
  }
  if (mayPend && outcome.result == Outcome::Result::Failure && outcome.code == kPurchasePending) {
    engine::Debug::Log("[store] purchase of " + productId + " is pending");
    const Outcome settled = script("PendingPurchase").Next();
    Answer("PendingPurchase", settled,
           [this, productId, settled] { EndPurchase(productId, settled, false); });
    return;
  }
  // A cancellation is known by its result and its code is ignored; a failure's code picks the
  // reason, so 5 gives PaymentDeclined.
  const PurchaseFailureReason reason = outcome.result == Outcome::Result::Canceled
                                           ? PurchaseFailureReason::UserCancelled
                                           : PurchaseFailureReasonOf(outcome.code);
  const std::string message =
      outcome.message.empty() ? std::string(PurchaseFailureReasonName(reason)) : outcome.message;
  {
    std::lock_guard lock(mutex_);
    // Erased before the announcement, so a listener can retry the purchase straight away.
    inProgress_.erase(productId);
  }
  engine::Debug::Log("[store] purchase of " + productId +
                     " failed: " + std::string(PurchaseFailureReasonName(reason)));
  Announce({*Catalogue(productId), PurchaseFailureDescription{productId, reason, message}});
}

void Store::RestoreTransactions(RestoreHandler done) {
  Record("RestoreTransactions");
  const Outcome outcome = script("RestoreTransactions").Next();
  Answer("RestoreTransactions", outcome, [this, outcome, done = std::move(done)] {
    const bool ok = outcome.result == Outcome::Result::Success;
    std::vector<Product> restored;
    std::string message;
    if (ok) {
      // Copied under the lock, which is released before done runs. With nothing owned, the restore
      // still succeeds, with an empty list.
      std::lock_guard lock(mutex_);
      for (const auto& [_, product] : owned_) restored.push_back(product);
    } else {
      message = !outcome.message.empty()                      ? outcome.message
                : outcome.result == Outcome::Result::Canceled ? "Restore canceled"
                                                              : "Restore failed";
    }
    engine::Debug::Log(
        "[store] restore " +
        (ok ? "returned " + std::to_string(restored.size()) + " product(s)" : "failed: " + message));
    if (done) done(ok, message, restored);
  });
}

void Store::AddProduct(CatalogueEntry entry) {
  std::lock_guard lock(mutex_);
  catalogue_.push_back(std::move(entry));
}

// The lock is taken only for the final insert, since Catalogue locks mutex_ itself. Granting a
// product again replaces its earlier receipt.
void Store::GrantOwnership(const std::string& productId) {
  std::optional<Product> product = Catalogue(productId);
  if (!product) {
    engine::Debug::LogWarning("[store] cannot own " + LoggedValue(productId) + ": not in the catalogue");
    return;
  }
  Product issued = Issue(*product);
  std::lock_guard lock(mutex_);
  owned_.insert_or_assign(productId, std::move(issued));
}

bool Store::Owns(std::string_view productId) const {
  std::lock_guard lock(mutex_);
  return owned_.contains(productId);
}

// Counts pending purchases too, since their id stays until they are settled.
std::size_t Store::purchasesInProgress() const {
  std::lock_guard lock(mutex_);
  return inProgress_.size();
}

}  // namespace sdk::store
