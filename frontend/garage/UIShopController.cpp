/*
 * Connects the video button while the panel is enabled and requests the coins under the name
 * ShopCoins.
 */
#include "frontend/garage/UIShopController.h"

#include "frontend/garage/CoinsForVideo.h"

namespace Base::Brimwood {

void UIShopController::OnEnable() {
  if (btnCoinsForVideo) click_ = btnCoinsForVideo->onClick.Add([this] { WatchVideo(); });
}

void UIShopController::WatchVideo() {
  WatchVideoForCoins("ShopCoins");
}

}  // namespace Base::Brimwood
