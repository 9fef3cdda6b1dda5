// One volume setting of the settings screen: its value kept in the preferences under the manager's key,
// and the widget that shows and changes it (a slider from 0 to the manager's maximum or, without one, an
// on/off toggle). Both audio managers keep their volume through it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/event/Connection.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Base {

class VolumeSetting {
 public:
  /// The stored volume under `key`, `fallback` when there is none; a stored value outside 0..1 is logged
  /// and kept inside.
  static float Load(std::string_view key, float fallback);
  /// Sets `volume` to `value` and writes it under `key`, saving the preferences at once; answers whether it
  /// changed. A non-finite value is refused (logged) and one outside 0..1 is kept inside.
  static bool Change(float& volume, float value, std::string_view key);

  struct Handlers {
    std::function<void(float)> onSlider;
    std::function<void(bool)> onToggle;
  };
  /// Shows `volume` on `slider` (its maximum becomes `maxVolume`) or else on `toggle` (on unless 0), then
  /// passes the player's changes to `handlers`; with neither widget logs `missingWarning`. Replaces the
  /// previous binding; the widgets are set without raising their own change events.
  void Bind(engine::Ref<engine::ui::Slider> slider, engine::Ref<engine::ui::Toggle> toggle, float maxVolume,
            float volume, Handlers handlers, std::string_view missingWarning);

 private:
  /// Ends with its manager, so a widget that outlives the manager never calls back into it.
  engine::ScopedConnection connection_;
};

}  // namespace Base
