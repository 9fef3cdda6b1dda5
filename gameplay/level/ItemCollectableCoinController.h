// A coin pick-up: COLLECTABLE_ITEM_COIN_VALUE coins go to the player at once.
#pragma once

#include "gameplay/level/CollectableItemController.h"

namespace Base::Brimwood {

class ItemCollectableCoinController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

}  // namespace Base::Brimwood
