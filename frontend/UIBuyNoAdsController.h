// The remove-ads offer among the Special City period rewards: an offer like the others (15 s, Yes and No
// close it and the next period starts); a completed purchase on its purchase button closes it as Yes.
#pragma once

#include "frontend/UIRewardsBase.h"

namespace Base::Brimwood {

class UIBuyNoAdsController : public UIRewardsBase {
 public:
  void PurchaseNoAdsSuccess();
};

}  // namespace Base::Brimwood
