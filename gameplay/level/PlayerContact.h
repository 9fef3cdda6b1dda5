// Level objects react only to the player's car: colliders on objects tagged "Player".
#pragma once

#include "core/Constant.h"
#include "engine/physics/Collider.h"

namespace Base::Brimwood {

inline bool IsPlayer(const engine::Collider& other) {
  return other.CompareTag(Constant::PLAYER_TAG);
}

}  // namespace Base::Brimwood
