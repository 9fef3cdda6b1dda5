/*
 * Rewrites the label each frame from the session's respawn count, so 3 respawns read "x3"; an
 * unset label is skipped.
 */
#include "gameplay/hud/RespawnCounter.h"

#include <string>

#include "engine/ui/Text.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void RespawnCounter::LateUpdate() {
  const GameManager* session = GameManager::Instance.get();
  if (session == nullptr || !countText) return;
  countText->SetText("x" + std::to_string(session->AmountRespawn()));
}

}  // namespace Base::Brimwood
