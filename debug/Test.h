// The debug panel of the repair indicator: its buttons set the gameplay screen's indicator, and SetStatus
// flashes the panel's own repair icon in the state's colour. The icon's colour is reached through
// `getColor`/`setColor` and the screen's indicator through `setRepairStatus`, bound by scene assembly.
#pragma once

#include <functional>

#include "core/RepairState.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace Base {

class Test : public engine::Behaviour {
 public:
  /// The icon `imgRepair`'s colour.
  std::function<engine::Color()> getColor;
  std::function<void(engine::Color)> setColor;
  /// The gameplay screen's SetRepairStatus.
  std::function<void(RepairState)> setRepairStatus;
  RepairState currentRepairState = RepairState::None;

  // The three buttons; inert while the panel is disabled.
  void OnWarning() { Press(RepairState::Waring); }
  void OnAlert() { Press(RepairState::Alert); }
  void OnReset() { Press(RepairState::None); }
  /// Nothing for the current state; otherwise the icon, at full alpha and tinted, fades towards the state's
  /// alpha (Alert and Waring pulsing forever).
  void SetStatus(RepairState state);

 private:
  void Press(RepairState state);
};

}  // namespace Base
