// One entry of GameStateListeners: the actions to run when the game enters `state`.
#pragma once

#include <string>

#include "core/GameState.h"
#include "engine/event/ActionList.h"

namespace Base::Brimwood {

struct GameStateEvent {
  GameState state = GameState::None;
  engine::ActionList action;

  /// The state's enumerator name, which labels the entry.
  std::string name() const { return GameStateName(state); }
};

}  // namespace Base::Brimwood
