/*
 * Turns the first ground contact of the player's car during play into the run's result. Trigger
 * and solid contacts share one path, and the deciding flag sits in the session, so one result
 * holds across all grounds of the level.
 */
#include "gameplay/level/JumpGroundController.h"

#include "core/GameStateManager.h"
#include "engine/physics/Collision.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void JumpGroundController::OnTriggerEnter(engine::Collider& other) {
  Touch(other);
}

void JumpGroundController::OnCollisionEnter(const engine::Collision& collision) {
  Touch(collision.collider());
}

void JumpGroundController::Touch(const engine::Collider& other) {
  if (GameStateManager::CurrentState() != GameState::Play) return;
  JumpGameManager* session = JumpGameManager::Current();
  if (session == nullptr || session->isTriggered || !IsPlayer(other)) return;
  // Set before the state changes, so code reacting to the new state already finds the run decided.
  session->isTriggered = true;
  if (session->IsJumping()) {
    GameStateManager::WaitComplete();
  } else {
    GameStateManager::WaitGameOver();
  }
}

}  // namespace Base::Brimwood
