/*
 * Credits the coins and plays the sound before the base action, so OnCollected runs after the
 * credit; without user data the coin is still collected.
 */
#include "gameplay/level/ItemCollectableCoinController.h"

#include "audio/SoundManager.h"
#include "core/Constant.h"
#include "data/progress/UserDataManager.h"

namespace Base::Brimwood {

void ItemCollectableCoinController::CollectedAction() {
  if (UserDataManager* progress = UserDataManager::Instance())
    progress->UpdateUserCoin(Constant::COLLECTABLE_ITEM_COIN_VALUE);
  SoundManager::Play("sfx_coin");
  CollectableItemController::CollectedAction();
}

}  // namespace Base::Brimwood
