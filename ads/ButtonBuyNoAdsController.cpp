#include "ads/ButtonBuyNoAdsController.h"

#include "ads/IAPHandler.h"

namespace Base::Ads {

void ButtonBuyNoAdsController::OnPurchaseSuccess(const sdk::store::Product& product) {
  CodelessIAPButtonController::OnPurchaseSuccess(product);
  (void)IAPHandler::PurchaseNoAds(product);  // a refusal is logged there; the button stays usable
}

}  // namespace Base::Ads
