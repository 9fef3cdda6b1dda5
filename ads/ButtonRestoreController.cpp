#include "ads/ButtonRestoreController.h"

#include "ads/IAPHandler.h"

namespace Base::Ads {

void ButtonRestoreController::OnPurchaseSuccess(const sdk::store::Product& product) {
  CodelessIAPButtonController::OnPurchaseSuccess(product);
  (void)IAPHandler::Restore(product);  // a refusal is logged there and changes nothing
}

}  // namespace Base::Ads
