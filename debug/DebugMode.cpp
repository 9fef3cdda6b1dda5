/*
 * Keeps a persistent on/off flag in the preferences and drives it from a tap counter held by the
 * single live instance. Count(value) decides when to switch, and IsOn(value) stores the flag and
 * notifies.
 */
#include "debug/DebugMode.h"

#include "core/SingleInstance.h"
#include "engine/storage/Prefs.h"

namespace Base {
namespace {
constexpr const char* kKey = "DebugModeIsOn";
}

bool DebugMode::IsOn() {
  return engine::Prefs::GetInt(kKey, 0) == 1;
}

void DebugMode::IsOn(bool value) {
  if (value == IsOn()) return;
  engine::Prefs::SetInt(kKey, value ? 1 : 0);
  (void)engine::Prefs::Save();  // a failure is logged, and the change goes out with the next save
  OnChanged(value);
}

std::int32_t DebugMode::Count() {
  return instance ? instance->count : 0;
}

void DebugMode::Count(std::int32_t value) {
  DebugMode* live = instance.get();
  if (live == nullptr) return;
  live->count = value;
  if (value == kUnlockCount) {
    IsOn(true);
  } else if (value > kUnlockCount) {
    // Reset before the switch, so listeners reading Count() see 0. Setting 8 therefore leaves 0.
    live->count = 0;
    IsOn(false);
  }
}

void DebugMode::Awake() {
  ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists);
}

void DebugMode::Start() {
  // Raised directly, because IsOn(value) stays silent when nothing changes.
  OnChanged(IsOn());
}

}  // namespace Base
