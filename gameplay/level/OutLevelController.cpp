/*
 * Reports the player's car to the session as out of the level, whether it touched a trigger or a
 * solid collider, and only during play.
 */
#include "gameplay/level/OutLevelController.h"

#include "core/GameStateManager.h"
#include "engine/physics/Collision.h"
#include "gameplay/level/PlayerContact.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void OutLevelController::OnTriggerEnter(engine::Collider& other) {
  Report(other);
}

void OutLevelController::OnCollisionEnter(const engine::Collision& collision) {
  Report(collision.collider());
}

void OutLevelController::Report(const engine::Collider& other) {
  if (!IsPlayer(other) || GameStateManager::CurrentState() != GameState::Play) return;
  GameManager* session = GameManager::Instance.get();
  // A car may touch several of these volumes on its way out; the pending respawn keeps later
  // contacts from reporting again.
  if (session != nullptr && !session->IsReSpawn()) session->CarOutLevel();
}

}  // namespace Base::Brimwood
