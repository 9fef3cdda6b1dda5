/*
 * Links a store purchase button to overridable handlers. Awake finds the button and passes it the
 * ordinary one; OnEnable subscribes the handlers and OnDisable drops them, so results arriving
 * while the object is disabled are not handled here. The default handlers only log, apart from the
 * one that also fills in the price.
 */
#include "ads/CodelessIAPButtonController.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace Base::Ads {

using sdk::store::Product;
using sdk::store::PurchaseFailureDescription;

void CodelessIAPButtonController::Awake() {
  if (!_iapButton) _iapButton = GetComponent<sdk::store::IAPButton>();
  // The controller stays in place without a button: AddIAPButtonListener tests the Ref again and
  // subscribes nothing.
  if (!_iapButton) {
    engine::Debug::LogError("IAP: " + gameObject().name() + " has no purchase button");
    return;
  }
  _iapButton->Drive(GetComponent<engine::ui::Button>());
}

void CodelessIAPButtonController::OnEnable() {
  AddIAPButtonListener();
}

void CodelessIAPButtonController::OnDisable() {
  RemoveIAPButtonListener();
}

void CodelessIAPButtonController::AddIAPButtonListener() {
  // Starts from no connections, so a repeated call does not subscribe twice and a button that has
  // since gone leaves none behind.
  RemoveIAPButtonListener();
  if (!_iapButton) return;
  // Through the virtual slots, so the derived buttons' overrides are the ones called.
  complete_ = _iapButton->onPurchaseComplete.Add([this](const Product& p) { OnPurchaseSuccess(p); });
  failed_ = _iapButton->onPurchaseFailed.Add(
      [this](const Product& p, const PurchaseFailureDescription& f) { OnPurchaseFail(p, f); });
  restored_ = _iapButton->onTransactionsRestored.Add(
      [this](bool ok, const std::string& message) { OnRestoreSuccess(ok, message); });
  fetched_ = _iapButton->onProductFetched.Add([this](const Product& p) { OnProductFetched(p); });
}

void CodelessIAPButtonController::RemoveIAPButtonListener() {
  complete_.Disconnect();
  failed_.Disconnect();
  restored_.Disconnect();
  fetched_.Disconnect();
}

// The derived buttons call this first for the log line, then act on the product.
void CodelessIAPButtonController::OnPurchaseSuccess(const Product& product) {
  engine::Debug::Log("IAP: Product " + product.id + " purchase completed");
}

void CodelessIAPButtonController::OnPurchaseFail(const Product&, const PurchaseFailureDescription& failure) {
  engine::Debug::Log("IAP: Purchase product " + failure.productId + " failed, reason: " + failure.message +
                     ", message: " + failure.message);
}

void CodelessIAPButtonController::OnRestoreSuccess(bool success, const std::string& message) {
  engine::Debug::Log(std::string("IAP: Restore completed: ") + (success ? "True" : "False") + ", " + message);
}

void CodelessIAPButtonController::OnProductFetched(const Product& product) {
  engine::Debug::Log("IAP: Product " + product.id + " fetched completed");
  if (_txtPrice) _txtPrice->SetText(product.metadata.localizedPriceString);
}

}  // namespace Base::Ads
