// A control of the ads debug panel bound to one debug switch of the ads manager (by its name): a toggle
// sets the switch and shows its value whenever the panel opens; a button turns it on.
#pragma once

#include <optional>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Base::Ads {

class AdsManagerUI final : public engine::Behaviour {
 public:
  // Taken from the object in Awake when scene assembly left them empty; either may be absent.
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Button> button;
  /// One of the ads manager's debug switch names ("TestForceBackup", "IsRemoveAds", …).
  std::string eventName;

  void Awake() override;
  /// Shows the switch's current value on the toggle (with a game configuration and a profile).
  void OnEnable() override;
  void OnDestroy() override;

  /// The switch's value now; none for a name that only acts (the test shows) or is unknown.
  static std::optional<bool> SwitchValue(const std::string& name);

 private:
  engine::ScopedConnection toggled_, clicked_;
};

}  // namespace Base::Ads
