/*
 * Switches the marker object on or off, and does nothing when none is assigned.
 */
#include "gameplay/rig/CarAdsController.h"

namespace Base::Brimwood {

void CarAdsController::ActiveAdsGO(bool isActive) {
  if (adsGO) adsGO->SetActive(isActive);
}

}  // namespace Base::Brimwood
