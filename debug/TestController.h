// The debug test panel: a toggle for the debug mode, the driving-preset choice and progress shortcuts.
// The preset choice goes through `drivingPreset`, which the vehicle package wires when it lands.
#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace Base {

class TestController : public engine::Behaviour {
 public:
  /// Selects the driving behaviour preset of that index.
  std::function<void(int)> drivingPreset;

  // The toggle and the drop-down; inert while the panel is disabled.
  /// On: the mode on; off: the mode off and the count reset.
  void OnToggle(bool on);
  void OnDropDown(int index);
  /// Opens every level of every season the player has opened.
  void UnlockAllLevel();
  void AddMoney();
  void UnlockJumpLevel();
};

}  // namespace Base
