// The purchase package's button component. Bound to one product of the store's catalogue, or to the
// restore of the account's purchases, it drives the ordinary button it is given (a click buys or
// restores), fetches its product when it starts, and raises the package's four events: product fetched,
// purchase complete, purchase failed, transactions restored. The events come on the main thread and only
// while the component is enabled; a restore brings each product back as a purchase complete first.
#pragma once

#include <string>

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/store/Product.h"
#include "sdk/store/PurchaseFailure.h"

namespace sdk::store {

class Store;

class IAPButton final : public engine::Behaviour {
 public:
  enum class ButtonType { Purchase, Restore };

  // Set by scene assembly.
  std::string productId;
  ButtonType buttonType = ButtonType::Purchase;

  engine::Event<const Product&> onProductFetched;
  engine::Event<const Product&> onPurchaseComplete;
  engine::Event<const Product&, const PurchaseFailureDescription&> onPurchaseFailed;
  engine::Event<bool, const std::string&> onTransactionsRestored;

  /// The button whose clicks buy or restore from now on; null for none.
  void Drive(engine::ui::Button* button);
  engine::ui::Button* button() const { return button_.get(); }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnClick();
  /// The current services' store; null, logged, without services.
  static Store* FindStore();

  engine::Ref<engine::ui::Button> button_;
  engine::ScopedConnection click_;
  engine::ScopedConnection purchases_;
};

}  // namespace sdk::store
