// The Special City's special coin: touching it offers the double or the triple coin reward first; once
// that offer has been hidden the coin is collected (it hides and plays its effect).
#pragma once

#include "gameplay/level/CollectableItemController.h"

namespace Base::Brimwood {

class AdsItemCollectableCoinController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

}  // namespace Base::Brimwood
