// Runs the actions wired on its scene object when the game enters one state; by default also while the
// object is disabled.
#pragma once

#include <any>

#include "core/GameState.h"
#include "engine/event/ActionList.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base {

class GameStateListener : public engine::Behaviour {
 public:
  GameState state = GameState::None;
  engine::ActionList onStateChanged;
  /// Whether it still reacts while its object is disabled.
  bool listeningOnDisable = true;
  /// True while its object is enabled.
  bool isActive = false;

  /// Subscribes on creation and unsubscribes on destruction, so it hears changes while disabled.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { isActive = true; }
  void OnDisable() override { isActive = false; }

 private:
  void HandleStateChanged(GameState current);

  engine::ScopedConnection subscription_;
};

}  // namespace Base
