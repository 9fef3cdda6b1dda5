/*
 * Connects a button component to the store. Enabling hooks up the click and, for a purchase
 * button, a listener on its product; disabling drops both. A click starts a purchase, whose result
 * comes back through that listener, or a restore, which answers through its own callback. The
 * store is looked up anew for each use.
 */
#include "sdk/store/IAPButton.h"

#include "engine/log/Debug.h"
#include "sdk/Services.h"

namespace sdk::store {

Store* IAPButton::FindStore() {
  Services* services = Services::TryGet();
  if (!services) engine::Debug::LogError("[store] no services: the purchase button does nothing");
  return services ? &services->store() : nullptr;
}

void IAPButton::Drive(engine::ui::Button* button) {
  button_ = button;
  // Dropped first, so driving the same button twice leaves one click handler. A disabled component
  // only remembers the button; OnEnable passes it in again.
  click_.Disconnect();
  if (button && isActiveAndEnabled()) click_ = button->onClick.Add([this] { OnClick(); });
}

void IAPButton::OnEnable() {
  Drive(button_.get());
  if (buttonType != ButtonType::Purchase) return;
  if (Store* store = FindStore()) {
    purchases_ = store->AddPurchaseListener(productId, [this](const PurchaseResult& result) {
      if (result.failure) {
        onPurchaseFailed(result.product, *result.failure);
      } else {
        onPurchaseComplete(result.product);
      }
    });
  }
}

void IAPButton::Start() {
  if (buttonType != ButtonType::Purchase) return;
  Store* store = FindStore();
  if (!store) return;
  // The answer may come after the component is gone, so the callback tests a Ref instead of
  // capturing this.
  store->FetchProduct(productId, [self = engine::Ref<IAPButton>(*this)](std::optional<Product> product) {
    if (product && self && self->isActiveAndEnabled()) self->onProductFetched(*product);
  });
}

void IAPButton::OnDisable() {
  click_.Disconnect();
  purchases_.Disconnect();
}

void IAPButton::OnClick() {
  Store* store = FindStore();
  if (!store) return;
  if (buttonType == ButtonType::Purchase) {
    store->Purchase(productId);
    return;
  }
  store->RestoreTransactions([self = engine::Ref<IAPButton>(*this)](bool ok, const std::string& message,
                                                                    const std::vector<Product>& restored) {
    // A handler may disable or destroy the button: each event checks it is still there.
    for (const Product& product : restored) {
      if (!self || !self->isActiveAndEnabled()) return;
      self->onPurchaseComplete(product);
    }
    if (self && self->isActiveAndEnabled()) self->onTransactionsRestored(ok, message);
  });
}

}  // namespace sdk::store
