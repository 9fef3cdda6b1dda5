// The debug test panel: a toggle for the debug mode, the driving-preset choice for the player's car and
// progress shortcuts.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base {

class TestController : public engine::Behaviour {
 public:
  // The toggle and the drop-down; inert while the panel is disabled.
  /// On: the mode on; off: the mode off and the count reset.
  void OnToggle(bool on);
  /// The player's current car takes the driving behaviour preset of that index.
  void OnDropDown(int index);
  /// Opens every level of every season the player has opened.
  void UnlockAllLevel();
  void AddMoney();
  void UnlockJumpLevel();
};

}  // namespace Base
