/*
 * Connects the customisation buttons to panel changes, camera moves and previews on the car
 * standing in the showroom. ActionBtnPaint and ActionBtnWheel take that car's components, open
 * their panel and move the camera; ActionBtnBack undoes this for whichever panel is active. The
 * picker's own controls are connected when OnUIPaintAnimChanged reports the paint panel shown and
 * dropped when it reports it hidden. Previews touch just the car, while BtnYesAction spends the
 * coins and saves the colour.
 */
#include "frontend/garage/UICustomizeController.h"

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/MainMenuInstance.h"
#include "gameplay/rig/CarColorController.h"
#include "gameplay/rig/CarWheelChangeController.h"

namespace Base::Brimwood {
namespace {

constexpr float kMessageFadeSeconds = 1;

void ChangeCamera(std::string_view state) {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) showroom->ChangeCamera(state);
}

bool IsActive(const engine::Ref<::Base::UIAnim>& panel) {
  return panel && panel->gameObject().activeSelf();
}

// A missing button is skipped. Clearing `into` disconnects what was bound; the stored action holds
// a plain pointer, so the owner has to outlive the connection.
template <class Owner, class Action>
void Bind(std::vector<engine::ScopedConnection>& into, const engine::Ref<engine::ui::Button>& button,
          Owner* owner, Action action) {
  if (button) into.emplace_back(button->onClick.Add([owner, action] { (owner->*action)(); }));
}

}  // namespace

void UICustomizeController::AddButtonsListener() {
  // Clears first, so adding twice never makes one press run its action twice.
  RemoveButtonsListener();
  Bind(listeners_, btnBack, this, &UICustomizeController::ActionBtnBack);
  Bind(listeners_, btnPaint, this, &UICustomizeController::ActionBtnPaint);
  Bind(listeners_, btnWheel, this, &UICustomizeController::ActionBtnWheel);
  if (uiPaint)
    listeners_.emplace_back(uiPaint->OnAnimStatusChanged.Add(
        [this](::Base::UIAnimStatus status) { OnUIPaintAnimChanged(status); }));
}

void UICustomizeController::RemoveButtonsListener() {
  listeners_.clear();
}

void UICustomizeController::TakeStandingCar() {
  const MainMenuInstance* showroom = MainMenuInstance::instance.get();
  engine::GameObject* car = showroom ? showroom->CurrentCarGO() : nullptr;
  // Without a showroom or a car all three become null together, so previews do nothing instead of
  // reaching for the previous car.
  _currentCarGO = car ? engine::Ref<engine::GameObject>(*car) : nullptr;
  _carColorController = car ? car->GetComponent<CarColorController>() : nullptr;
  _carWheelChanger = car ? car->GetComponent<CarWheelChangeController>() : nullptr;
}

void UICustomizeController::ActionBtnPaint() {
  TakeStandingCar();
  if (_carColorController) {
    const engine::Color shown = _carColorController->GetCarColor();
    if (fcp) fcp->SetColor(shown);
    // Saved before any preview, so Back can return to the colour worn at opening unless a purchase
    // saves another.
    _carColorController->SaveUserColor(shown);
  }
  ChangeCamera(Constant::FreeLockPaintCM);
  if (uiBot) uiBot->Hide();
  if (uiPaint) uiPaint->Show();
}

void UICustomizeController::OnUIPaintAnimChanged(::Base::UIAnimStatus status) {
  if (status == ::Base::UIAnimStatus::IsShow) {
    // A repeated IsShow replaces the connections instead of doubling them.
    paintListeners_.clear();
    if (fcp)
      paintListeners_.emplace_back(
          fcp->onValueChanged.Add([this](engine::Color color) { OnFCPColorChanged(color); }));
    Bind(paintListeners_, btnApply, this, &UICustomizeController::ApplyPaintCar);
    Bind(paintListeners_, btnNo, this, &UICustomizeController::BtnNoAction);
    Bind(paintListeners_, btnYes, this, &UICustomizeController::BtnYesAction);
  } else if (status == ::Base::UIAnimStatus::IsHide) {
    paintListeners_.clear();
  }
}

void UICustomizeController::OnFCPColorChanged(engine::Color color) {
  if (_carColorController) _carColorController->SetCarColor(color);
}

void UICustomizeController::ApplyPaintCar() {
  if (uiConfirm) uiConfirm->Show();
}

void UICustomizeController::BtnNoAction() {
  if (uiConfirm) uiConfirm->Hide();
}

void UICustomizeController::BtnYesAction() {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return;
  if (progress->IsEnoughCoin(Constant::PAINT_PRICE)) {
    progress->UpdateUserCoin(-Constant::PAINT_PRICE);
    if (_carColorController && fcp) _carColorController->SaveUserColor(fcp->color());
    if (uiConfirm) uiConfirm->Hide();
    return;
  }
  // A press while the message is still fading does not restart the fade.
  if (messageFade_ > 0 || !txtNotEnoughtCoin) return;
  txtNotEnoughtCoin->color = engine::Color::white();
  txtNotEnoughtCoin->gameObject().SetActive(true);
  messageFade_ = kMessageFadeSeconds;
}

void UICustomizeController::Update() {
  if (messageFade_ <= 0) return;
  messageFade_ -= engine::Time::unscaledDeltaTime();
  if (!txtNotEnoughtCoin) return;
  if (messageFade_ <= 0) {
    messageFade_ = 0;
    txtNotEnoughtCoin->gameObject().SetActive(false);
    return;
  }
  // With a fade of one second, 0.25 s left gives an alpha of 0.25.
  txtNotEnoughtCoin->SetAlpha(messageFade_ / kMessageFadeSeconds);
}

void UICustomizeController::ActionBtnWheel() {
  if (uiBot) uiBot->Hide();
  if (uiWheel) uiWheel->Show();
  TakeStandingCar();
  if (buyController) {
    buyController->ChangeBuyType(ItemType::Wheel, GaraBuyItemController::CatalogueItems(ItemType::Wheel));
    wheelSelect_ =
        buyController->OnItemChanged.Add([this](const BaseItemData& wheel) { OnWheelSelect(wheel); });
  }
  ChangeCamera(Constant::WheelGaraCM);
}

void UICustomizeController::OnWheelSelect(const BaseItemData& wheel) {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) showroom->ChangeModels(wheel);
}

// The wheel and paint panels are tested before the bottom bar: one press closes the open panel and
// brings the bar back, the next leaves for the garage panel.
void UICustomizeController::ActionBtnBack() {
  ChangeCamera(Constant::CarGaraCM);
  if (IsActive(uiWheel)) {
    // Disconnected before the saved wheels go back on, so a later item change cannot preview over
    // them.
    wheelSelect_ = {};
    if (_carWheelChanger) _carWheelChanger->SetWheels(_carWheelChanger->GetUserWheel());
    uiWheel->Hide();
    if (uiBot) uiBot->Show();
  } else if (IsActive(uiPaint)) {
    uiPaint->Hide();
    if (uiBot) uiBot->Show();
    if (_carColorController) _carColorController->SetCarColor(_carColorController->GetUserColor());
  } else if (IsActive(uiBot)) {
    if (uiAnim) uiAnim->Hide();
    if (uiGara) uiGara->Show();
  }
}

}  // namespace Base::Brimwood
