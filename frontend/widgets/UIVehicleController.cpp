/*
 * Shows the session's remaining respawns. Enabling subscribes OnRespawn to the session's event,
 * then runs it once directly, so the text is current before any respawn happens.
 */
#include "frontend/widgets/UIVehicleController.h"

#include <string>

#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void UIVehicleController::OnEnable() {
  GameManager* session = GameManager::Instance.get();
  // Without a session nothing is subscribed; the next enable tries again.
  if (session == nullptr) return;
  respawn_ = session->OnRespawn.Add([this] { OnRespawn(); });
  OnRespawn();
}

void UIVehicleController::OnRespawn() {
  const GameManager* session = GameManager::Instance.get();
  if (session == nullptr) return;
  const std::int32_t left = session->AmountRespawn();
  if (respawnIcon) respawnIcon->SetActive(left > 0);
  if (amountRespawnTxt) amountRespawnTxt->SetText("X" + std::to_string(left));
}

}  // namespace Base::Brimwood
