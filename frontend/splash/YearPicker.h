// The rules of the start-up birth-year question: which ages are accepted, when the confirm button may be
// offered, and the year the picker starts on.
#pragma once

#include <cstdint>

#include "engine/app/Clock.h"

namespace Base {

class YearPicker {
 public:
  enum class Verdict { Accepted, TooYoung, TooOld };

  static constexpr std::int32_t kMinAge = 9;
  static constexpr std::int32_t kMaxAge = 59;
  /// Older players are never offered the confirm button: the countdown closes the picker for them.
  static constexpr std::int32_t kMaxConfirmAge = 49;
  /// The year the picker starts on is this many years ago.
  static constexpr std::int32_t kDefaultAge = 16;

  static Verdict Judge(std::int32_t age);
  /// The confirm button may show for the last picked age only when it was accepted and not above
  /// kMaxConfirmAge; a refused pick (or none) never can be confirmed.
  static bool ConfirmOffered(std::int32_t age);
  /// The current year of the local clock.
  static std::int32_t CurrentYear();
  static std::int32_t DefaultYear() { return CurrentYear() - kDefaultAge; }
};

}  // namespace Base
