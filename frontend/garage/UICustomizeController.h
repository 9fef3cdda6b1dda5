// The customisation panel of an owned car: a bottom bar opening the paint picker (a free colour previewed
// on the standing car, bought for PAINT_PRICE after a confirmation) and the wheel shop (the garage list
// filled with wheels, previewed on the car); Back discards a preview and restores the saved look.
#pragma once

#include <vector>

#include "core/UIAnim.h"
#include "core/UIAnimEnums.h"
#include "data/catalogue/BaseItemData.h"
#include "engine/event/Connection.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class CarColorController;
class CarWheelChangeController;
class GaraBuyItemController;

class UICustomizeController : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> uiAnim;
  engine::Ref<::Base::UIAnim> uiGara;
  engine::Ref<::Base::UIAnim> uiBot;
  engine::Ref<::Base::UIAnim> uiPaint;
  engine::Ref<::Base::UIAnim> uiWheel;
  engine::Ref<engine::ui::ColorPicker> fcp;
  engine::Ref<engine::ui::Button> btnApply;
  engine::Ref<::Base::UIAnim> uiConfirm;
  engine::Ref<engine::ui::Button> btnNo;
  engine::Ref<engine::ui::Button> btnYes;
  engine::Ref<engine::ui::Text> txtNotEnoughtCoin;
  engine::Ref<GaraBuyItemController> buyController;
  engine::Ref<engine::ui::Button> btnBack;
  engine::Ref<engine::ui::Button> btnPaint;
  engine::Ref<engine::ui::Button> btnWheel;

  void ActionBtnPaint();
  void ActionBtnWheel();
  void ActionBtnBack();
  void OnFCPColorChanged(engine::Color color);
  void ApplyPaintCar();
  void BtnNoAction();
  void BtnYesAction();
  void OnWheelSelect(const BaseItemData& wheel);
  void OnUIPaintAnimChanged(::Base::UIAnimStatus status);
  void AddButtonsListener();
  void RemoveButtonsListener();

  void OnEnable() override { AddButtonsListener(); }
  void OnDisable() override { RemoveButtonsListener(); }
  /// Fades the not-enough-coins text.
  void Update() override;

 private:
  /// Takes the standing car and its colour and wheel components from the showroom.
  void TakeStandingCar();

  engine::Ref<engine::GameObject> _currentCarGO;
  engine::Ref<CarColorController> _carColorController;
  engine::Ref<CarWheelChangeController> _carWheelChanger;
  std::vector<engine::ScopedConnection> listeners_;
  std::vector<engine::ScopedConnection> paintListeners_;
  engine::ScopedConnection wheelSelect_;
  /// Seconds left of the not-enough-coins fade; 0 when it is not showing.
  float messageFade_ = 0;
};

}  // namespace Base::Brimwood
