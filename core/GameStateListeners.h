// Maps game states to actions on one scene object: the first entry for a state wins. It reacts while
// disabled too, and can replay the current state's action whenever the object is enabled.
#pragma once

#include <vector>

#include "core/GameState.h"
#include "core/GameStateEvent.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class GameStateListeners : public engine::Behaviour {
 public:
  /// Runs the current state's action whenever the object is enabled.
  bool actionOnEnable = false;
  std::vector<GameStateEvent> events;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void HandleStateChanged(GameState current);
  /// Runs the action of the first entry for `state`; states without an entry are ignored.
  void RunActionFor(GameState state);

  engine::ScopedConnection subscription_;
};

}  // namespace Base::Brimwood
