// Makes its toggles exclusive: switching one on switches the others off; with allowSwitchOff false
// the one that is on cannot be switched off by a click.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  /// Switches every other member off (notifying them).
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
