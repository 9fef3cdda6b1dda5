/*
 * Guards a volume on its way between the preferences, the caller's variable and a widget. Load and
 * Change both turn away non-finite numbers before InRange clamps the rest. Bind holds a single
 * connection, to the slider if there is one and otherwise to the toggle.
 */
#include "audio/VolumeSetting.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace Base {
namespace {

/// `value` kept in 0..1, logged when it was not.
float InRange(float value, std::string_view key) {
  float kept = std::clamp(value, 0.0f, 1.0f);
  // Clamping returns an in-range value untouched, so the exact comparison logs only real
  // corrections, such as 1.5 becoming 1.
  if (kept != value) {
    engine::Debug::LogWarning("[" + std::string(key) + "] volume " + std::to_string(value) +
                              " is outside 0..1; using " + std::to_string(kept));
  }
  return kept;
}

}  // namespace

float VolumeSetting::Load(std::string_view key, float fallback) {
  float stored = engine::Prefs::GetFloat(std::string(key), fallback);
  return std::isfinite(stored) ? InRange(stored, key) : fallback;
}

bool VolumeSetting::Change(float& volume, float value, std::string_view key) {
  if (!std::isfinite(value)) {
    engine::Debug::LogWarning("[" + std::string(key) + "] refused a volume that is not a number");
    return false;
  }
  value = InRange(value, key);
  // Compared after clamping, so 1.7 on a volume of 1 counts as unchanged and writes nothing.
  if (value == volume) return false;
  volume = value;
  engine::Prefs::SetFloat(std::string(key), value);
  // A failed write is logged by the store; the new volume still holds for this run.
  static_cast<void>(engine::Prefs::Save());
  return true;
}

void VolumeSetting::Bind(engine::Ref<engine::ui::Slider> slider, engine::Ref<engine::ui::Toggle> toggle,
                         float maxVolume, float volume, Handlers handlers, std::string_view missingWarning) {
  // Dropped before the widgets are checked, so a call with neither of them leaves no earlier
  // handler connected.
  connection_ = {};
  if (slider) {
    slider->SetMaxValue(maxVolume);
    slider->SetValueWithoutNotify(volume);
    connection_ = slider->onValueChanged.Add(std::move(handlers.onSlider));
  } else if (toggle) {
    toggle->SetIsOnWithoutNotify(volume != 0);
    connection_ = toggle->onValueChanged.Add(std::move(handlers.onToggle));
  } else {
    engine::Debug::LogWarning(std::string(missingWarning));
  }
}

}  // namespace Base
