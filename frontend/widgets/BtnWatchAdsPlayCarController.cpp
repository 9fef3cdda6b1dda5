/*
 * Passes a button press on to the car manager while a car id is set.
 */
#include "frontend/widgets/BtnWatchAdsPlayCarController.h"

#include "gameplay/rig/CarsManager.h"

namespace Base::Brimwood {

void BtnWatchAdsPlayCarController::OnEnable() {
  // The handler captures this, so the connection must not outlive the component; OnDisable drops
  // it.
  if (btn) click_ = btn->onClick.Add([this] { TryCar(); });
}

void BtnWatchAdsPlayCarController::OnDisable() {
  click_ = {};
  carID = -1;
}

void BtnWatchAdsPlayCarController::TryCar() {
  if (carID < 0) return;
  if (CarsManager* cars = CarsManager::instance.get()) cars->TryCar(carID);
}

}  // namespace Base::Brimwood
