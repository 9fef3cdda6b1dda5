/*
 * Reports itself to the level manager when the player's car enters its trigger, then hides its
 * marker. The collider found in Awake lets callers switch the trigger on or off.
 */
#include "gameplay/level/SavePointController.h"

#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void SavePointController::Awake() {
  _collider = GetComponent<engine::BoxCollider>();
}

void SavePointController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (LevelManager* level = LevelManager::Instance.get()) level->SavePointEnter(*this);
  if (cube) cube->SetActive(false);
}

void SavePointController::SetActiveCollider(bool isActive) {
  if (_collider) _collider->SetEnabled(isActive);
}

}  // namespace Base::Brimwood
