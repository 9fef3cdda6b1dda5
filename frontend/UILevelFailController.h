// The plain level list's fail screen: Home, or Restart the same level.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UILevelFailController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnHome;
  engine::Ref<engine::ui::Button> btnRestart;

  void OnEnable() override;
  void OnDisable() override;

  void ListenerHome();
  /// The Restart state, then "GamePlay" with the level scene of the current level, as every restart
  /// reloads its level.
  void ListenerRestart();

 private:
  engine::ScopedConnection home_;
  engine::ScopedConnection restart_;
};

}  // namespace Base::Brimwood
