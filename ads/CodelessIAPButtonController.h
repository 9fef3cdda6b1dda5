// The common controller placed beside the purchase package's button: it hands the package's button the
// object's ordinary button to drive, listens to the package's four events while enabled, logs them and
// shows the product's localised price. Derived buttons override what a completed purchase does.
#pragma once

#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/store/IAPButton.h"

namespace Base::Ads {

class CodelessIAPButtonController : public engine::Behaviour {
 public:
  // Set by scene assembly; `_iapButton` is taken from the same object when left empty.
  engine::Ref<sdk::store::IAPButton> _iapButton;
  /// Shows the localised price once the product is fetched; left as the scene set it otherwise.
  engine::Ref<engine::ui::Text> _txtPrice;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddIAPButtonListener();
  void RemoveIAPButtonListener();

  virtual void OnPurchaseSuccess(const sdk::store::Product& product);
  virtual void OnPurchaseFail(const sdk::store::Product& product,
                              const sdk::store::PurchaseFailureDescription& failure);
  virtual void OnRestoreSuccess(bool success, const std::string& message);
  virtual void OnProductFetched(const sdk::store::Product& product);

 private:
  engine::ScopedConnection complete_, failed_, restored_, fetched_;
};

}  // namespace Base::Ads
