// The garage list's action buttons: each acts on the record it was handed (select it, buy it with coins,
// unlock it by rewarded videos, or lead to the levels that give it), then refreshes the list. The wheel
// variants buy or unlock a wheel for the car standing in the showroom.
#pragma once

#include "data/catalogue/BaseItemData.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class GaraBuyItemController;

class GaraBtnBase : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn;
  /// The record acted on; cleared when the button is disabled.
  const BaseItemData* itemData = nullptr;
  engine::Ref<GaraBuyItemController> garaBuyItemController;

  /// Rebinds the button to OnclickAction and remembers `item`.
  virtual void InitBtn(const BaseItemData& item);
  virtual void OnclickAction() = 0;
  /// The list's buttons, then its entries.
  void UpdateUI();
  void OnDisable() override;

 private:
  engine::ScopedConnection click_;
};

class GaraBtnSelectController : public GaraBtnBase {
 public:
  void OnclickAction() override;
};

class GaraBtnSelectedController : public GaraBtnBase {
 public:
  void OnclickAction() override {}
};

class GaraBtnUnlockCoinController : public GaraBtnBase {
 public:
  engine::Ref<engine::ui::Text> amountRequires;
  /// Writes the price.
  void InitBtn(const BaseItemData& item) override;
  void OnclickAction() override;
};

class GaraBtnUnlockAdsController : public GaraBtnBase {
 public:
  engine::Ref<engine::ui::Text> amountRequires;
  /// Writes videos watched out of videos needed ("1/3").
  void InitBtn(const BaseItemData& item) override;
  void OnclickAction() override;
};

class GaraBtnUnlockLevelController : public GaraBtnBase {
 public:
  engine::Ref<engine::ui::Text> amountRequires;
  void InitBtn(const BaseItemData& item) override;
  /// Closes the garage and opens the mode selection.
  void OnclickAction() override;
};

class GaraBtnUnlockWheelByCoinController : public GaraBtnUnlockCoinController {
 public:
  void OnclickAction() override;
};

class GaraBtnUnlockWheelByAdsController : public GaraBtnUnlockAdsController {
 public:
  void OnclickAction() override;
};

}  // namespace Base::Brimwood
