// The shop panel: the remove-ads offer (a store purchase, driven by its own purchase button) and coins
// for a watched rewarded video.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UIShopController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnCoinsForVideo;

  /// A rewarded video ("ShopCoins"); a completed one adds ADS_REWARD_COIN coins.
  void WatchVideo();
  void OnEnable() override;
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
