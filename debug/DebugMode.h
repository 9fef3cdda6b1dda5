// The hidden debug mode: the unlock count of taps on the version label switches it on, the next tap off.
// The flag is remembered in the preferences under "DebugModeIsOn"; listeners hear every change.
#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base {

class DebugMode : public engine::Behaviour {
 public:
  static constexpr std::int32_t kUnlockCount = 7;

  std::int32_t count = 0;
  static inline engine::Ref<DebugMode> instance;
  static inline engine::Event<bool> OnChanged;

  /// True exactly when the stored value is 1.
  static bool IsOn();
  /// Stores and flushes the flag and raises OnChanged, when it changes.
  static void IsOn(bool value);
  /// 0 without an instance.
  static std::int32_t Count();
  /// Nothing without an instance; the unlock count switches the mode on, any count above it resets the
  /// count and switches it off.
  static void Count(std::int32_t value);

  /// The first instance persists; later ones destroy their object.
  void Awake() override;
  /// Tells listeners created earlier the remembered state.
  void Start() override;
};

}  // namespace Base
