#include "gameplay/level/CollectableItemController.h"

#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void CollectableItemController::OnTriggerEnter(engine::Collider& other) {
  // Two contacts of one step arrive one after the other: the second finds the collider off.
  if (IsPlayer(other) && IsAvailable()) CollectedAction();
}

bool CollectableItemController::IsAvailable() const {
  return !collider || collider->enabled();
}

void CollectableItemController::CollectedAction() {
  if (item) item->SetActive(false);
  if (collider) collider->SetEnabled(false);
  if (particle) {
    particle->gameObject().SetActive(true);
    particle->Play();
  }
  OnCollected.Invoke();
}

}  // namespace Base::Brimwood
