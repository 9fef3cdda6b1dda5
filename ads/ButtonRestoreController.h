// The restore button: each product its restore brings back is granted again (IAPHandler).
#pragma once

#include "ads/CodelessIAPButtonController.h"

namespace Base::Ads {

class ButtonRestoreController final : public CodelessIAPButtonController {
 public:
  void OnPurchaseSuccess(const sdk::store::Product& product) override;
};

}  // namespace Base::Ads
