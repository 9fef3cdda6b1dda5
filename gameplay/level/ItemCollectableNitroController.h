// A nitro pick-up: COLLECTABLE_ITEM_NITRO_VALUE nitro for the player's car, when there is one.
#pragma once

#include "gameplay/level/CollectableItemController.h"

namespace Base::Brimwood {

class ItemCollectableNitroController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

}  // namespace Base::Brimwood
