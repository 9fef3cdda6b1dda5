#include "gameplay/level/ItemCollectableCoinController.h"

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"

namespace Base::Brimwood {

void ItemCollectableCoinController::CollectedAction() {
  if (UserDataManager* progress = UserDataManager::Instance())
    progress->UpdateUserCoin(Constant::COLLECTABLE_ITEM_COIN_VALUE);
  CollectableItemController::CollectedAction();
}

}  // namespace Base::Brimwood
