// The remove-ads button: a completed purchase of its product grants the entitlement (IAPHandler).
#pragma once

#include "ads/CodelessIAPButtonController.h"

namespace Base::Ads {

class ButtonBuyNoAdsController final : public CodelessIAPButtonController {
 public:
  void OnPurchaseSuccess(const sdk::store::Product& product) override;
};

}  // namespace Base::Ads
