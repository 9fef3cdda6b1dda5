/*
 * Puts a reward offer between touching the coin and collecting it, with the base class's
 * collection as the final step either way.
 */
#include "gameplay/level/AdsItemCollectableCoinController.h"

#include "engine/log/Debug.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace Base::Brimwood {

void AdsItemCollectableCoinController::CollectedAction() {
  // Switched off before the popup opens, so IsAvailable rejects further touches while the offer is
  // up.
  if (collider) collider->SetEnabled(false);
  UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current();
  if (screen == nullptr) {
    engine::Debug::LogError(
        "[AdsItemCollectableCoin] no Special City screen to offer the reward: collected as is");
    CollectableItemController::CollectedAction();
    return;
  }
  // The coin may be gone when the callback runs, so it tests a Ref. The qualified call reaches the
  // base action; a plain one would open the offer again.
  engine::Ref<AdsItemCollectableCoinController> self = *this;
  screen->ShowCoinRewardPopup([self] {
    if (self) self->CollectableItemController::CollectedAction();
  });
}

}  // namespace Base::Brimwood
