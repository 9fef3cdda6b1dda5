/*
 * Passes a completed purchase on as the offer's Yes.
 */
#include "frontend/UIBuyNoAdsController.h"

namespace Base::Brimwood {

void UIBuyNoAdsController::PurchaseNoAdsSuccess() {
  YesAction();
}

}  // namespace Base::Brimwood
