/*
 * Turns a click into ActiveGarage(true) on the showroom while the button is enabled; without a
 * showroom the click does nothing.
 */
#include "frontend/garage/BtnBackToGarageController.h"

#include "frontend/garage/MainMenuInstance.h"

namespace Base::Brimwood {

void BtnBackToGarageController::OnEnable() {
  if (backBtn) click_ = backBtn->onClick.Add([this] { BackGara(); });
}

void BtnBackToGarageController::BackGara() {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) showroom->ActiveGarage(true);
}

}  // namespace Base::Brimwood
