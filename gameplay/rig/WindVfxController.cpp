#include "gameplay/rig/WindVfxController.h"

#include "engine/vehicle/CarController.h"

namespace Base::Brimwood {

void WindVfxController::FixedUpdate() {
  if (!car || !windVfx) return;
  // The package's boost is all or nothing: it is applied (1) or not (0).
  windVfx->SetActive(car->isBoosting());
}

}  // namespace Base::Brimwood
